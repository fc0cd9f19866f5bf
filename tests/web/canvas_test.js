// The page's canvas against the frame the game keeps: frames copy onto the canvas only the rectangles they
// drew, so whatever the browser showed in between, the canvas must still hold the whole last frame.
"use strict";
const assert = require("node:assert/strict");
const {after, before, test} = require("node:test");
const {launchBrowser, servePage} = require("./browser.js");
const {GamePage} = require("./game_page.js");

const SPLASH_AND_FADE_FRAMES = 4 * 60 + 2;
const FADE_FRAMES = 62;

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

// Frames one by one, each left for the browser to show before the next is drawn.
async function shownFrames(game, count) {
  const twoPaints = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  for (let i = 0; i < count; ++i) {
    await game.command("step 1");
    await game.page.evaluate(twoPaints);
  }
}

// The pixels where the canvas differs from the game's kept frame (the framebuffer the game leaves bound).
function differingPixels(game) {
  return game.page.evaluate(() => {
    const gl = Module.ctx;
    const kept = gl.getParameter(gl.FRAMEBUFFER_BINDING);
    const {width, height} = Module.canvas;
    const read = (framebuffer) => {
      gl.bindFramebuffer(gl.FRAMEBUFFER, framebuffer);
      const pixels = new Uint8Array(width * height * 4);
      gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
      return pixels;
    };
    const shown = read(null);
    const drawn = read(kept);
    gl.bindFramebuffer(gl.FRAMEBUFFER, kept);
    let differing = 0;
    for (let i = 0; i < shown.length; i += 4)
      if (shown[i] !== drawn[i] || shown[i + 1] !== drawn[i + 1] || shown[i + 2] !== drawn[i + 2]) ++differing;
    return differing;
  });
}

test("the canvas holds the whole last frame after frames that changed only parts of it", async () => {
  const game = await GamePage.open(browser, server, {query: "?control&seed=1"});
  await game.command(`step ${SPLASH_AND_FADE_FRAMES}`);
  // The menu's drifting bubbles, swinging board and pulsing button: every frame draws a few rectangles.
  await shownFrames(game, 30);
  assert.equal(await differingPixels(game), 0, "on the menu");

  const {x, y} = await game.centreOf("btn_play.png");
  await game.command(`tap ${x} ${y}`);
  await shownFrames(game, FADE_FRAMES + 10);
  assert.equal(await differingPixels(game), 0, "after a change of screen");

  // A canvas of a new size starts empty: the next frame is copied whole.
  await game.page.setViewport({width: 800, height: 600});
  await game.page.waitForFunction(() => Module.canvas.width === 800 && Module.canvas.height === 600);
  await shownFrames(game, 10);
  assert.equal(await differingPixels(game), 0, "in a resized window");
  assert.deepEqual(game.problems, []);
  await game.page.close();
});
