// Serves the built page from one folder on 127.0.0.1, for playing it (make play-web) and for the tests.
//
//   node web/serve.js build-web/page [PORT]    prints the page's address, serves until stopped
//   const {serve} = require("./serve.js"); const server = await serve(folder);  server.address, server.close()
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".json": "application/json",
};

// A request names a file inside the folder or nothing: "..", encoded or not, never leaves it.
function fileOf(folder, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, "http://page").pathname);
  } catch {
    return null;
  }
  if (name.endsWith("/")) name += "index.html";
  const file = path.resolve(folder, "." + path.posix.normalize(name));
  return file.startsWith(path.resolve(folder) + path.sep) ? file : null;
}

// Resolves to {address, port, close()} once listening; `port` 0 takes any free one.
function serve(folder, port = 0) {
  const server = http.createServer((request, response) => {
    const file = fileOf(folder, request.url);
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405).end();
      return;
    }
    fs.stat(file || "", (error, stat) => {
      if (error || !stat.isFile()) {
        response.writeHead(404, {"Content-Type": "text/plain"}).end("not found\n");
        return;
      }
      // The offline worker decides what is kept; the browser's own cache must not hold back a new build.
      response.writeHead(200, {
        "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
        "Content-Length": stat.size,
        "Cache-Control": "no-cache",
      });
      if (request.method === "HEAD") response.end();
      else fs.createReadStream(file).pipe(response);
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      const {port: bound} = server.address();
      resolve({
        address: `http://127.0.0.1:${bound}/`,
        port: bound,
        close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
      });
    });
  });
}

module.exports = {serve};

if (require.main === module) {
  const [folder, port] = process.argv.slice(2);
  if (!folder || !fs.existsSync(path.join(folder, "index.html"))) {
    console.error("usage: node serve.js PAGE_FOLDER [PORT]   (the folder of a built page: make web)");
    process.exit(2);
  }
  serve(folder, Number(port || 0)).then((server) => {
    console.log(`Plumvale is served at ${server.address} (Ctrl-C stops it)`);
  }, (error) => {
    console.error(`cannot serve the page: ${error.message}`);
    process.exit(1);
  });
}
