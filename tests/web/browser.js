// Debian's Chromium for the page's tests and driver: headless, software WebGL, started on a pipe.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const {serve} = require("../../web/serve.js");

const CHROMIUM = process.env.PLUMVALE_CHROMIUM || "/usr/bin/chromium";
const PAGE = process.env.PLUMVALE_WEB_PAGE || path.join(__dirname, "../../build-web/page");

// SwiftShader draws WebGL on the processor as llvmpipe does for the desktop's headless build. Timers and
// frames of a page that no one looks at are not slowed down, so that the frame rate measures the game.
function browserFlags() {
  const flags = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-timer-throttling",
    "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows", "--mute-audio"];
  // Chromium's sandbox refuses to start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  return flags;
}

// A browser on its own profile folder (a fresh one unless given); a pipe, not a port, so that when its
// owner dies the browser loses the pipe and ends too.
async function launchBrowser({profile = null, extraFlags = []} = {}) {
  const owned = profile === null;
  const userDataDir = owned ? fs.mkdtempSync(path.join(os.tmpdir(), "plumvale-browser-")) : profile;
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM, pipe: true, headless: true, userDataDir, args: [...browserFlags(), ...extraFlags],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close().catch(() => {});
    if (owned) fs.rmSync(userDataDir, {recursive: true, force: true});
  };
  return browser;
}

// Runs `body` with a browser of its own and closes it however `body` ends: a browser left open keeps the
// test's process alive until its time runs out, hiding the failure behind a timeout.
async function withBrowser(options, body) {
  const browser = await launchBrowser(options);
  try {
    return await body(browser);
  } finally {
    await browser.close();
  }
}

// The built page, served on 127.0.0.1 for as long as the returned server lives.
function servePage(folder = PAGE) {
  if (!fs.existsSync(path.join(folder, "index.html")))
    throw new Error(`no built page in ${folder}: make web builds it`);
  return serve(folder);
}

module.exports = {launchBrowser, withBrowser, servePage, PAGE};
