// The browser build behind the desktop program's command line: starts the page in headless Chromium and
// speaks the automation protocol on standard input and output, so that the desktop's end-to-end tests run
// against the page unchanged.
//
//   node driver.js --page build-web/page [plumvale's own flags]
//
// The flags are the desktop's. --size and --content-scale size the browser's viewport; --data-dir is a
// folder on this machine that the page's store is copied from at the start and back to after every command,
// so that the store file is found where the desktop keeps it; --script is read here and sent line by line.
// The rest go to the page in its address. Standard error gets the page's console, warnings included.
// What the page downloads lands in the data folder, as a file the desktop game saves there would, and a
// file dialog the page opens is answered with the data folder's export (cancelled when there is none).
//
// One flag is the driver's own: --offline-after-a-visit first visits the page as a child would (its offline
// worker stores it), then cuts the network (the server stops, and the browser is set offline) before the
// page is opened again for the commands.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const readline = require("readline");
const {launchBrowser, servePage} = require("./browser.js");

// The desktop's flags, split into what the driver does itself and what goes into the page's address.
function splitArguments(argv) {
  const split = {page: null, size: [1024, 768], scale: 1, dataDir: null, script: null, offline: false, query: []};
  for (let i = 0; i < argv.length; ++i) {
    const flag = argv[i];
    const takesValue = ["--size", "--content-scale", "--resources", "--data-dir", "--seed", "--clock",
      "--script", "--page"].includes(flag);
    const value = takesValue && i + 1 < argv.length ? argv[++i] : null;
    if (flag === "--page") split.page = value;
    else if (flag === "--offline-after-a-visit") split.offline = true;
    else if (flag === "--data-dir" && value !== null) split.dataDir = value;
    else if (flag === "--script" && value !== null && isReadable(value)) split.script = value;
    else {
      // A bad value is the page's to refuse, with the desktop's own words.
      if (flag === "--size" && /^\d+x\d+$/.test(value || "")) split.size = value.split("x").map(Number);
      if (flag === "--content-scale" && Number(value) > 0 && Number(value) <= 8) split.scale = Number(value);
      split.query.push([flag.replace(/^--/, ""), value === null ? "" : value]);
    }
  }
  if (split.script) split.query.push(["control", ""]);
  return split;
}

// SDL's sound in a page plays through a ScriptProcessorNode, which Chromium calls deprecated once: a notice
// about the library, not a fault of the page.
function knownBrowserNotice(text) {
  return text.startsWith("The ScriptProcessorNode is deprecated.");
}

function isReadable(file) {
  try {
    fs.accessSync(file, fs.constants.R_OK);
    return fs.statSync(file).isFile();
  } catch {
    return false;
  }
}

// The data folder's files, to hand to the page: names and bytes as base64.
function readFolder(folder) {
  if (!folder || !fs.existsSync(folder)) return {};
  const files = {};
  for (const name of fs.readdirSync(folder)) {
    const file = path.join(folder, name);
    if (fs.statSync(file).isFile()) files[name] = fs.readFileSync(file).toString("base64");
  }
  return files;
}

// The name under which the game downloads an export, and which the desktop game gives it in the data folder.
const EXPORT_NAME = "plumvale-progress.json";

// Makes the data folder hold what the page's store folder holds, beside the page's downloads (`kept`).
function writeFolder(folder, files, kept) {
  fs.mkdirSync(folder, {recursive: true});
  for (const name of fs.readdirSync(folder))
    if (!(name in files) && !kept.has(name) && fs.statSync(path.join(folder, name)).isFile())
      fs.unlinkSync(path.join(folder, name));
  for (const [name, data] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), Buffer.from(data, "base64"));
}

// Runs inside the page: one command, with the store folder's files when they changed since `version`.
function pageCommand(line, version) {
  const answer = Module.ccall("plumvale_command", "string", ["string"], [line]);
  const storage = Module.plumvaleStorage;
  const now = storage ? storage.version : 0;
  let files = null;
  if (now !== version) {
    files = {};
    for (const name of FS.readdir("/store")) {
      if (name === "." || name === "..") continue;
      const node = FS.stat("/store/" + name);
      if (!FS.isFile(node.mode)) continue;
      let text = "";
      for (const byte of FS.readFile("/store/" + name)) text += String.fromCharCode(byte);
      files[name] = btoa(text);
    }
  }
  return {answer, files, version: now, ended: Module.plumvaleStatus === undefined ? null : Module.plumvaleStatus};
}

// Downloads go to a folder of the driver's under names of their own, and each, once complete, into the data
// folder under the name the page gave it (replacing an older one, as a save does). The names that came.
async function followDownloads(browser, dataDir) {
  const names = new Set();
  if (!dataDir) return names;
  const landing = fs.mkdtempSync(path.join(os.tmpdir(), "plumvale-downloads-"));
  const session = await browser.target().createCDPSession();
  const suggested = new Map();
  session.on("Browser.downloadWillBegin", (event) => suggested.set(event.guid, event.suggestedFilename));
  session.on("Browser.downloadProgress", (event) => {
    if (event.state !== "completed" || !suggested.has(event.guid)) return;
    const name = path.basename(suggested.get(event.guid));
    suggested.delete(event.guid);
    fs.mkdirSync(dataDir, {recursive: true});
    fs.copyFileSync(path.join(landing, event.guid), path.join(dataDir, name));
    fs.rmSync(path.join(landing, event.guid), {force: true});
    names.add(name);
  });
  await session.send("Browser.setDownloadBehavior",
    {behavior: "allowAndName", downloadPath: landing, eventsEnabled: true});
  process.on("exit", () => fs.rmSync(landing, {recursive: true, force: true}));
  return names;
}

// Answers every file dialog of the page, for as long as the page lives.
async function answerFileDialogs(page, dataDir) {
  for (;;) {
    const chooser = await page.waitForFileChooser({timeout: 0}).catch(() => null);
    if (!chooser) return;
    const file = dataDir ? path.join(dataDir, EXPORT_NAME) : null;
    await (file && fs.existsSync(file) ? chooser.accept([file]) : chooser.cancel()).catch(() => {});
  }
}

async function main() {
  const split = splitArguments(process.argv.slice(2));
  const server = await servePage(split.page || undefined);
  const browser = await launchBrowser();
  const finish = async (status) => {
    await browser.close();
    await server.close();
    return status;
  };
  const page = await browser.newPage();
  await page.setViewport({width: split.size[0], height: split.size[1], deviceScaleFactor: split.scale});
  const downloads = await followDownloads(browser, split.dataDir);
  answerFileDialogs(page, split.dataDir);

  // Standard output, before the game runs, is the usage of --help; everything else is the game's log.
  let running = false;
  // The browser's own warnings and errors (a WebGL error, a failed request, a script's exception) are the
  // run's warnings too, so that every test that expects none also expects a quiet console.
  page.on("console", (message) => {
    const text = message.text();
    const type = message.type();
    if (type === "info" && !running) process.stdout.write(text + "\n");
    else if ((type === "warn" || type === "error") && !text.startsWith("plumvale: ") && !knownBrowserNotice(text))
      process.stderr.write(`plumvale: warning: the browser says: ${text}\n`);
    else process.stderr.write(text + "\n");
  });
  page.on("pageerror", (error) => process.stderr.write(`plumvale: warning: the page failed: ${error.message}\n`));

  // The data folder's files go into the page's store folder once the browser's copy is loaded.
  const seed = readFolder(split.dataDir);
  await page.evaluateOnNewDocument((files) => {
    window.plumvaleStoreLoaded = () => {
      for (const [name, data] of Object.entries(files)) {
        const text = atob(data);
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        FS.writeFile("/store/" + name, bytes);
      }
    };
  }, seed);

  if (split.offline) {
    await page.goto(server.address + "index.html", {waitUntil: "load"});
    // The worker has stored everything once it controls the page.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 120000, polling: 50});
    await server.close();
    await page.setOfflineMode(true);
  }
  const query = new URLSearchParams(split.query).toString();
  await page.goto(server.address + "index.html?" + query, {waitUntil: "load"});
  await page.waitForFunction(() => window.Module && (Module.plumvaleStatus !== undefined || Module.plumvaleReady),
    {timeout: 120000, polling: 20});
  running = true;
  let status = await page.evaluate(() => (Module.plumvaleStatus === undefined ? null : Module.plumvaleStatus));
  if (status !== null) return finish(status);

  let version = -1;
  const input = split.script ? fs.createReadStream(split.script) : process.stdin;
  const lines = readline.createInterface({input, crlfDelay: Infinity, terminal: false});
  for await (const line of lines) {
    const words = line.trim().split(/\s+/);
    // The picture is drawn into the page's files, in a folder as on this machine, and brought out here.
    const shot = words[0] === "shot" && words.length === 2 ? words[1] : null;
    if (shot && fs.existsSync(path.dirname(shot)))
      await page.evaluate((folder) => FS.mkdirTree(folder), path.dirname(shot));
    const result = await page.evaluate(pageCommand, line, version);
    const ok = result.answer.startsWith('{"ok":true');
    if (shot && ok) {
      const data = await page.evaluate((file) => {
        let text = "";
        for (const byte of FS.readFile(file)) text += String.fromCharCode(byte);
        FS.unlink(file);
        return btoa(text);
      }, shot);
      fs.writeFileSync(shot, Buffer.from(data, "base64"));
    }
    // The browser's window takes the new size, and the canvas follows it before the next command.
    if (words[0] === "resize" && ok) {
      const [width, height] = words.slice(1, 3).map(Number);
      await page.setViewport({width, height, deviceScaleFactor: split.scale});
      await page.waitForFunction((w, h) => innerWidth === w && innerHeight === h, {polling: 10}, width, height);
    }
    if (result.answer !== "") process.stdout.write(result.answer + "\n");
    if (result.files && split.dataDir) writeFolder(split.dataDir, result.files, downloads);
    version = result.version;
    if (result.ended !== null) {
      status = result.ended;
      break;
    }
  }
  lines.close();
  return finish(status === null ? 0 : status);
}

main().then((status) => process.exit(status), (error) => {
  process.stderr.write(`driver: ${error.stack || error}\n`);
  process.exit(1);
});
