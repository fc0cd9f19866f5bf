// Figures of the page in headless Chromium: download sizes, time to the first frame on a cold and a warm
// profile, and frames per second on the menu and on a tracing screen, with the browser's vsync and
// unthrottled, at two window sizes.
//
//   NODE_PATH=build/web-npm/node_modules node bench/web/measure.js [PAGE_FOLDER]
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const {launchBrowser, servePage, PAGE} = require("../../tests/web/browser.js");
const {GamePage} = require("../../tests/web/game_page.js");

const folder = process.argv[2] || PAGE;
const SECONDS = 5;

function sizes() {
  for (const file of ["plumvale.wasm", "plumvale.js", "resources-1x.data", "resources-2x.data"]) {
    const bytes = fs.readFileSync(path.join(folder, file));
    const mb = (n) => (n / 1e6).toFixed(2) + " MB";
    console.log(`${file}: ${mb(bytes.length)} raw, ${mb(zlib.gzipSync(bytes, {level: 9}).length)} gzipped`);
  }
}

async function firstFrames(server) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "plumvale-measure-"));
  const times = [];
  for (const visit of ["cold", "warm"]) {
    const browser = await launchBrowser({profile});
    const game = await GamePage.open(browser, server);
    const ms = await (await game.page.waitForFunction(() => Module.plumvaleFirstFrame, {polling: 10})).jsonValue();
    // The offline worker stores the page at the first visit: the warm visit is served from it.
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    await new Promise((resolve) => setTimeout(resolve, 3000));
    times.push(`${visit} ${ms.toFixed(0)} ms`);
    await browser.close();
  }
  fs.rmSync(profile, {recursive: true, force: true});
  console.log(`first frame after navigation: ${times.join(", ")}`);
}

async function framesPerSecond(game) {
  const start = await game.page.evaluate(() => [Module.plumvaleFrames, performance.now()]);
  await new Promise((resolve) => setTimeout(resolve, SECONDS * 1000));
  const end = await game.page.evaluate(() => [Module.plumvaleFrames, performance.now()]);
  return ((end[0] - start[0]) * 1000) / (end[1] - start[1]);
}

async function reachTracing(game) {
  for (const [texture, screen] of [["btn_play.png", "MainLevelScreen"], ["levelBtn_1.png", "AbcLevelScreen"],
    ["abcMenu_btn_1.png", "AbcSelection"], ["capital_1.png", "AbcdCapital"]]) {
    const {x, y} = await game.waitForNode(texture);
    await game.command(`tap ${x} ${y}`);
    await game.waitForScreen(screen);
  }
}

// The longest frames of a change of screen, when the next screen is built on the page's only thread: SDL's
// sound is mixed there too, in callbacks of 1024 frames (23 ms at 44.1 kHz). Each frame is finished
// (headless), so that its drawing counts too.
async function screenChange(server) {
  const browser = await launchBrowser();
  const game = await GamePage.open(browser, server, {query: "?control&headless&seed=1"});
  await game.command("step 262");
  const timeFrames = (count) => game.page.evaluate((n) => {
    const times = [];
    for (let i = 0; i < n; ++i) {
      const start = performance.now();
      Module.ccall("plumvale_command", "string", ["string"], ["step 1"]);
      times.push(performance.now() - start);
    }
    return times.sort((a, b) => b - a).slice(0, 3).map((ms) => ms.toFixed(0) + " ms").join(", ");
  }, count);
  for (const texture of ["btn_play.png", "levelBtn_1.png", "abcMenu_btn_1.png", "capital_1.png"]) {
    const {x, y} = await game.waitForNode(texture);
    await game.command(`down ${x} ${y}`);
    await game.command("step 1");
    await game.command(`up ${x} ${y}`);
    console.log(`longest frames after tapping ${texture}: ${await timeFrames(70)}`);
  }
  await browser.close();
}

async function rates(server) {
  const browser = await launchBrowser();
  for (const [width, height] of [[1024, 768], [1920, 1080]]) {
    for (const [mode, query] of [["vsync", ""], ["unthrottled", "?fast"]]) {
      const game = await GamePage.open(browser, server, {query, viewport: {width, height}});
      await game.waitForScreen("MainScreen", 60000);
      const menu = await framesPerSecond(game);
      await reachTracing(game);
      const tracing = await framesPerSecond(game);
      console.log(`${width}x${height} ${mode}: menu ${menu.toFixed(1)} fps (${(1000 / menu).toFixed(1)} ms), ` +
        `tracing ${tracing.toFixed(1)} fps (${(1000 / tracing).toFixed(1)} ms)`);
      await game.page.close();
    }
  }
  await browser.close();
}

(async () => {
  sizes();
  const server = await servePage(folder);
  await firstFrames(server);
  await screenChange(server);
  await rates(server);
  await server.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
