// The game's page opened in a browser tab for a test: waits for it to run, speaks the automation protocol
// through the page's exported function, and keeps what the console said.
"use strict";

const SPLASH_AND_FADE_MS = 4500;
const GATE_POP_IN_MS = 800;

// The first node of the tree, in drawing order, that `matches`.
function findNode(node, matches) {
  if (matches(node)) return node;
  for (const child of node.children || []) {
    const found = findNode(child, matches);
    if (found) return found;
  }
  return null;
}

// Chromium's one notice about the library's sound node (see driver.js).
const isKnownNotice = (text) => text.startsWith("The ScriptProcessorNode is deprecated.");

class GamePage {
  // Opens the page at `query` (its options: "?seed=1") in a new tab of `browser`.
  // `beforeLoad` gets the tab before it loads the page.
  static async open(browser, server, {query = "", viewport = {width: 1024, height: 768}, beforeLoad} = {}) {
    const game = new GamePage(await browser.newPage());
    await game.page.setViewport(viewport);
    if (beforeLoad) await beforeLoad(game.page);
    await game.page.goto(server.address + "index.html" + query);
    await game.running();
    return game;
  }

  constructor(page) {
    this.page = page;
    // The console's warnings and errors, and the page's failures, that are not the game's own log.
    this.problems = [];
    this.warnings = [];
    page.on("console", (message) => {
      const text = message.text();
      const type = message.type();
      if (type !== "warn" && type !== "warning" && type !== "error") return;
      if (text.startsWith("plumvale: warning: ")) this.warnings.push(text.slice("plumvale: warning: ".length));
      else if (!isKnownNotice(text)) this.problems.push(`${type}: ${text}`);
    });
    page.on("pageerror", (error) => this.problems.push(`page error: ${error.message}`));
    // A reload cancels the requests still in flight (the icons, say): that is the page leaving, not a fault.
    page.on("requestfailed", (request) => {
      if (request.failure()?.errorText !== "net::ERR_ABORTED") this.problems.push(`request failed: ${request.url()}`);
    });
  }

  // Resolves once main has returned to the browser and the frames turn.
  running() {
    return this.page.waitForFunction(() => window.Module && Module.plumvaleReady, {timeout: 120000, polling: 20});
  }

  // One command of the automation protocol, and its answer parsed.
  async command(line) {
    const answer = await this.page.evaluate(
      (text) => Module.ccall("plumvale_command", "string", ["string"], [text]), line);
    return answer === "" ? null : JSON.parse(answer);
  }

  // The events since the last look, and the screens among them.
  async events() {
    return (await this.command("events")).events;
  }

  // Waits, frames turning in the browser, until the screen `screen` has started; the events meanwhile.
  async waitForScreen(screen, timeout = 30000) {
    const seen = [];
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      const events = await this.events();
      seen.push(...events);
      if (events.some((event) => event.type === "scene" && event.class === screen)) return seen;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error(`${screen} did not start within ${timeout} ms; events: ${JSON.stringify(seen)}`);
  }

  // Waits until a node drawn from `texture` is on the screen.
  async waitForNode(texture, timeout = 10000) {
    const end = Date.now() + timeout;
    for (;;) {
      try {
        return await this.centreOf(texture);
      } catch (error) {
        if (Date.now() > end) throw error;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    }
  }

  // Answers the grown-ups' gate with the mouse, as a grown-up would: its prompt ("Tap four, nine, two,
  // seven") names the keys, which are the number tiles.
  async answerTheGate(timeout = 10000) {
    const names = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine"];
    const end = Date.now() + timeout;
    let prompt = null;
    while (!(prompt = findNode((await this.command("tree")).tree, (node) => (node.text || "").startsWith("Tap ")))) {
      if (Date.now() > end) throw new Error("no gate on the screen");
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    // Its keys settle once it has popped in.
    await new Promise((resolve) => setTimeout(resolve, GATE_POP_IN_MS));
    for (const word of prompt.text.slice("Tap ".length).split(", ")) {
      const key = await this.centreOf(`machNumber_${names.indexOf(word) + 1}.png`);
      await this.page.mouse.click(key.x, key.y);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  // The window point at the middle of the first node drawn from `texture`.
  async centreOf(texture) {
    const node = findNode((await this.command("tree")).tree, (candidate) => candidate.texture === texture);
    if (!node) throw new Error(`no ${texture} on the screen`);
    const [left, top, width, height] = node.box;
    return {x: left + width / 2, y: top + height / 2};
  }
}

module.exports = {GamePage, SPLASH_AND_FADE_MS};
