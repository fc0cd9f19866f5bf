// A child's progress in the browser's IndexedDB: what the game writes beside the store is saved as the store
// is, and the game reads it back after a reload.
"use strict";
const assert = require("node:assert/strict");
const {after, before, test} = require("node:test");
const {launchBrowser, servePage} = require("./browser.js");
const {GamePage} = require("./game_page.js");

const FRAMES_OF_A_MINUTE = 61 * 60;

let server;
before(async () => {
  server = await servePage();
});
after(async () => {
  await server.close();
});

// The seconds the first child has played today by its progress file, once the page's saves are done.
async function secondsPlayed(game) {
  await game.page.evaluate(() => Module.storageSettled && Module.storageSettled());
  const text = await game.page.evaluate(() =>
    FS.readdir("/store").includes("progress-1.json") ?
      new TextDecoder().decode(FS.readFile("/store/progress-1.json")) : "");
  const days = text === "" ? {} : JSON.parse(text).days;
  return Object.values(days).reduce((sum, seconds) => sum + seconds, 0);
}

test("a child's progress survives a reload", async () => {
  const browser = await launchBrowser();
  const game = await GamePage.open(browser, server, {query: "?control&seed=1"});
  assert.equal(await secondsPlayed(game), 0, "nothing is written before a minute is played");
  // The play time is written once a minute.
  await game.command(`step ${FRAMES_OF_A_MINUTE}`);
  const first = await secondsPlayed(game);
  assert.ok(first >= 60, `${first} s written`);

  await game.page.reload();
  await game.running();
  assert.equal(await secondsPlayed(game), first, "the file came back from IndexedDB");
  await game.command(`step ${FRAMES_OF_A_MINUTE}`);
  assert.ok(await secondsPlayed(game) >= first + 60, "the game read it and played on from it");
  assert.deepEqual(game.problems, []);
  assert.deepEqual(game.warnings, []);
  await browser.close();
});
