// A child's progress in the browser's IndexedDB: what the game writes beside the store is saved as the store
// is, and the game reads it back after a reload.
"use strict";
const assert = require("node:assert/strict");
const {after, before, test} = require("node:test");
const {launchBrowser, servePage} = require("./browser.js");
const {GamePage} = require("./game_page.js");

// Ten seconds of play on the menu.
const PLAY_FRAMES = 600;
const POP_IN_FRAMES = 30;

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

// The middle of the topmost node drawn from `texture`.
async function topmostCentre(game, texture) {
  const found = [];
  const walk = (node) => {
    if (node.texture === texture) found.push(node);
    (node.children || []).forEach(walk);
  };
  walk((await game.command("tree")).tree);
  assert.ok(found.length > 0, `${texture} on the screen`);
  const [left, top, width, height] = found[found.length - 1].box;
  return [Math.round(left + width / 2), Math.round(top + height / 2)];
}

// Plays a while on the menu, then picks the child playing again on the children's board: choosing a child
// writes the time played so far to its progress.
async function playAndPickAgain(game) {
  await game.command(`step ${PLAY_FRAMES}`);
  const picture = "animal_1.png";
  await game.command(`tap ${(await topmostCentre(game, picture)).join(" ")}`);
  await game.command(`step ${POP_IN_FRAMES}`);
  await game.command(`tap ${(await topmostCentre(game, picture)).join(" ")}`);
  await game.command(`step ${POP_IN_FRAMES}`);
}

test("a child's progress survives a reload", async () => {
  const browser = await launchBrowser();
  const game = await GamePage.open(browser, server, {query: "?control&seed=1"});
  assert.equal(await secondsPlayed(game), 0, "nothing is written before anything happens");
  await playAndPickAgain(game);
  const first = await secondsPlayed(game);
  assert.ok(first >= PLAY_FRAMES / 60, `${first} s written`);

  await game.page.reload();
  await game.running();
  assert.equal(await secondsPlayed(game), first, "the file came back from IndexedDB");
  await playAndPickAgain(game);
  assert.ok(await secondsPlayed(game) >= first + PLAY_FRAMES / 60, "the game read it and played on from it");
  assert.deepEqual(game.problems, []);
  assert.deepEqual(game.warnings, []);
  await browser.close();
});
