// The store in the browser's IndexedDB: it survives a reload and a restart of the browser, and a store
// damaged in there gives the one warning the desktop gives for a damaged file, and the game plays on.
"use strict";
const assert = require("node:assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const {after, before, test} = require("node:test");
const {servePage, withBrowser} = require("./browser.js");
const {GamePage} = require("./game_page.js");

let server;
let profile;
before(async () => {
  server = await servePage();
  profile = fs.mkdtempSync(path.join(os.tmpdir(), "plumvale-profile-"));
});
after(async () => {
  await server.close();
  fs.rmSync(profile, {recursive: true, force: true});
});

// Whether this launch marked the installation, which only the first one with an empty store does; waits
// for the store to be saved.
async function marksInstallation(game) {
  const events = await game.waitForScreen("SplashScreen");
  await game.page.evaluate(() => Module.storageSettled && Module.storageSettled());
  return events.some((event) => event.type === "store-set" && event.key === "isGameInstallOnce");
}

test("the store survives a reload and a restart of the browser", async () => {
  await withBrowser({profile}, async (browser) => {
    const game = await GamePage.open(browser, server);
    assert.equal(await marksInstallation(game), true, "the first launch");
    await game.page.reload();
    await game.running();
    assert.equal(await marksInstallation(game), false, "after a reload");
  });
  await withBrowser({profile}, async (browser) => {
    const game = await GamePage.open(browser, server);
    assert.equal(await marksInstallation(game), false, "after a restart");
    assert.equal(await game.page.evaluate(() => new TextDecoder().decode(FS.readFile("/store/store.json"))),
      '{\n"isGameInstallOnce": true\n}\n');
    assert.deepEqual(game.problems, []);
    assert.deepEqual(game.warnings, []);
  });
});

test("a store damaged in IndexedDB gives one warning, is kept aside, and the game starts afresh", async () => {
  await withBrowser({profile}, async (browser) => {
    const game = await GamePage.open(browser, server);
    await marksInstallation(game);
    // The file's entry as the page's file system keeps it, its contents no store.
    await game.page.evaluate(() => new Promise((resolve, reject) => {
      const request = indexedDB.open("/store");
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const transaction = request.result.transaction(["FILE_DATA"], "readwrite");
        const files = transaction.objectStore("FILE_DATA");
        const read = files.get("/store/store.json");
        read.onsuccess = () => {
          const entry = read.result;
          entry.contents = new TextEncoder().encode('{"isGameInstallOnce": tru');
          entry.timestamp = new Date();
          files.put(entry, "/store/store.json");
        };
        transaction.oncomplete = () => resolve();
        transaction.onerror = () => reject(transaction.error);
      };
    }));
    await game.page.reload();
    await game.running();
    const events = await game.waitForScreen("SplashScreen");
    const warnings = events.filter((event) => event.type === "warning").map((event) => event.text);
    assert.equal(warnings.length, 1, warnings.join("\n"));
    assert.match(warnings[0],
      /^the store '\/store\/store\.json' is corrupt \(.+\), starting with defaults; it is kept as '\/store\/store\.json\.corrupt-\d+'$/);
    assert.deepEqual(game.warnings, [warnings[0]], "the same warning on the console");
    assert.ok(events.some((event) => event.type === "store-set" && event.key === "isGameInstallOnce"));
    await game.page.evaluate(() => Module.storageSettled());
    const kept = await game.page.evaluate(() => FS.readdir("/store").filter((name) => name.includes("corrupt")));
    assert.equal(kept.length, 1);
    await game.waitForScreen("MainScreen");
    assert.deepEqual(game.problems, []);
  });
});
