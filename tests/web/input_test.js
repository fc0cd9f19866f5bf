// The page in Chromium as a child meets it: the first frame, then a real click, touch and key through the
// browser's own input (not the protocol), the browser's back button, sound after the first touch, and a
// window that changes size and density.
"use strict";
const assert = require("node:assert/strict");
const {after, before, test} = require("node:test");
const {launchBrowser, servePage} = require("./browser.js");
const {GamePage} = require("./game_page.js");

let server;
let browser;
before(async () => {
  server = await servePage();
  browser = await launchBrowser();
});
after(async () => {
  await browser.close();
  await server.close();
});

test("the page draws, and takes clicks, touches, keys and the back button as the game's input", async () => {
  const game = await GamePage.open(browser, server, {viewport: {width: 1024, height: 768, hasTouch: true}});
  const {page} = game;
  const firstFrame = await page.waitForFunction(() => Module.plumvaleFirstFrame, {polling: 20});
  assert.ok((await firstFrame.jsonValue()) > 0);
  // The canvas fills the window, in device pixels.
  assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [1024, 768]);
  assert.deepEqual(await page.evaluate(() => [document.body.scrollWidth, document.body.scrollHeight]), [1024, 768]);
  await game.waitForScreen("MainScreen");
  // Headless Chromium lets a page sound without a gesture whatever its autoplay flag says: the context is
  // put where a browser on a desk keeps it until the first touch.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  const audio = () => page.evaluate(() => Module.SDL2.audioContext.state);
  assert.equal(await audio(), "suspended");

  const play = await game.centreOf("btn_play.png");
  await page.mouse.click(play.x, play.y);
  await game.waitForScreen("MainLevelScreen");
  assert.equal(await audio(), "running", "the first touch lets the sound out");
  await page.keyboard.press("Escape");
  await game.waitForScreen("MainScreen");

  await page.touchscreen.tap(play.x, play.y);
  const touched = await game.waitForScreen("MainLevelScreen");
  assert.ok(touched.some((event) => event.type === "sound" && event.file === "btn_click.mp3"));
  // The mixer's output reaches the audio context: the buffer it last filled holds sound.
  await page.waitForFunction(() => {
    const buffer = Module.SDL2.audio.currentOutputBuffer;
    return buffer && buffer.getChannelData(0).some((sample) => Math.abs(sample) > 1e-4);
  }, {timeout: 10000, polling: 50});
  await page.keyboard.press("Backspace");
  await game.waitForScreen("MainScreen");

  // The browser's back button is the back key, and the page stays.
  const address = page.url();
  await page.mouse.click(play.x, play.y);
  await game.waitForScreen("MainLevelScreen");
  await page.goBack();
  await game.waitForScreen("MainScreen");
  assert.equal(page.url(), address);
  assert.deepEqual(game.problems, []);
  assert.deepEqual(game.warnings, []);
  await page.close();
});

test("a resized window is followed, and a dense screen takes the dense pictures", async () => {
  const game = await GamePage.open(browser, server, {viewport: {width: 1024, height: 768, deviceScaleFactor: 2}});
  await game.waitForScreen("MainScreen");
  assert.equal(await game.page.evaluate(() => FS.analyzePath("/resources/2x/btn_play.png").exists), true);
  assert.deepEqual(await game.page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [2048, 1536]);

  await game.page.setViewport({width: 800, height: 600, deviceScaleFactor: 2});
  await game.page.waitForFunction(() => Module.canvas.width === 1600 && Module.canvas.height === 1200);
  // The menu is shown scaled into the new window once the game has seen the change; the next screen is
  // laid out for it.
  const shownIn800x600 = async () => JSON.stringify((await game.command("tree")).tree.box) === "[0,0,800,600]";
  for (const end = Date.now() + 10000; !(await shownIn800x600());)
    assert.ok(Date.now() < end, "the menu follows the window");
  await game.page.mouse.click(...Object.values(await game.centreOf("btn_play.png")));
  await game.waitForScreen("MainLevelScreen");
  assert.deepEqual((await game.command("tree")).tree.box, [0, 0, 800, 600]);
  assert.deepEqual(game.problems, []);
  await game.page.close();

  // A plain screen never fetches them.
  const requests = [];
  const plain = await GamePage.open(browser, server,
    {beforeLoad: (page) => page.on("request", (request) => requests.push(request.url()))});
  await plain.waitForScreen("MainScreen");
  assert.ok(!requests.some((url) => url.includes("resources-2x")), requests.join("\n"));
  await plain.page.close();
});

test("leaving the game ends on a farewell with a way back in, never a blank page", async () => {
  const game = await GamePage.open(browser, server);
  await game.waitForScreen("MainScreen");
  const click = async (texture) => {
    const {x, y} = await game.centreOf(texture);
    await game.page.mouse.click(x, y);
  };
  await click("mainButtonExit.png");
  await game.waitForNode("btn_yes.png");
  // The pop-up's slide in.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await click("btn_yes.png");
  await game.page.waitForFunction(() => Module.plumvaleStatus === 0, {polling: 20});
  const farewell = await game.page.evaluate(() => ({
    shown: getComputedStyle(document.getElementById("farewell")).display !== "none",
    text: document.getElementById("farewell").innerText,
    canvas: getComputedStyle(Module.canvas).display,
  }));
  assert.deepEqual(farewell, {shown: true, text: "See you soon!\nPlay again", canvas: "none"});
  await game.page.click("#play-again");
  await game.running();
  await game.waitForScreen("MainScreen");
  assert.deepEqual(game.problems, []);
  await game.page.close();
});

test("a hidden page is the app in the background: its time stands until it is shown again", async () => {
  const game = await GamePage.open(browser, server);
  await game.waitForScreen("MainScreen");
  const setHidden = (hidden) => game.page.evaluate((value) => {
    for (const [name, state] of [["hidden", value], ["visibilityState", value ? "hidden" : "visible"]])
      Object.defineProperty(document, name, {configurable: true, get: () => state});
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  const gameTime = async () => (await game.command("step 0")).t;
  const pause = () => new Promise((resolve) => setTimeout(resolve, 500));
  await setHidden(true);
  await pause();
  const hiddenAt = await gameTime();
  await pause();
  assert.equal(await gameTime(), hiddenAt, "no game time passes while hidden");
  await setHidden(false);
  await pause();
  assert.ok((await gameTime()) > hiddenAt, "and it goes on once shown");
  assert.deepEqual(game.problems, []);
  await game.page.close();
});

test("a link opens in a new tab of its own once the gate is answered, and the game stays", async () => {
  const game = await GamePage.open(browser, server);
  await game.waitForScreen("MainScreen");
  // Recorded instead of opened: the test reaches no address outside this machine.
  await game.page.evaluate(() => {
    window.openedLinks = [];
    window.open = (...call) => { window.openedLinks.push(call); return null; };
  });
  const about = await game.centreOf("mainButton_5.png");
  await game.page.mouse.click(about.x, about.y);
  await game.answerTheGate();
  await game.page.waitForFunction(() => window.openedLinks.length > 0, {polling: 20});
  const [[address, target, features]] = await game.page.evaluate(() => window.openedLinks);
  assert.match(address, /^https:\/\//);
  assert.equal(target, "_blank");
  assert.equal(features, "noopener,noreferrer");
  assert.ok((await game.events()).some((event) => event.type === "url" && event.address === address));
  assert.deepEqual(game.problems, []);
  await game.page.close();
});
