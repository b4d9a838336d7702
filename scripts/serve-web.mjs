// Serves a folder (the web bundle) on 127.0.0.1 with the content types a
// browser needs for the game (wasm, the manifest, fonts). Standalone:
//   node scripts/serve-web.mjs DIR [PORT]     (PORT 0 or none: a free one)
// or imported: serve(dir, port) resolves to the server once it listens, and
// filesOf(dir) is its request handler.
import {createReadStream, realpathSync, statSync} from "node:fs";
import {createServer} from "node:http";
import {extname, isAbsolute, relative, resolve, sep} from "node:path";
import {fileURLToPath} from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".woff2": "font/woff2",
};

// The file a request names inside `root` (a real path, links resolved), or
// null: a path that leaves the folder by "..", an encoded "%2e%2e", a link
// pointing out, or a sibling folder that merely starts with the same name is
// refused like a missing file.
function fileInside(root, pathname) {
  let path;
  try {
    path = decodeURIComponent(pathname);
  } catch {
    return null;  // a broken %-escape
  }
  if (path.includes("\0")) return null;
  if (path.endsWith("/")) path += "index.html";
  let file;
  try {
    file = realpathSync(resolve(root, "." + path));
  } catch {
    return null;
  }
  const inside = relative(root, file);
  if (inside === "" || inside === ".." || inside.startsWith(".." + sep) || isAbsolute(inside)) return null;
  return file;
}

// The request handler that serves `dir`, for a server of one's own.
export function filesOf(dir) {
  const root = realpathSync(resolve(dir));
  return (request, response) => {
    const file = fileInside(root, new URL(request.url, "http://localhost").pathname);
    let size = -1;
    try {
      if (file) size = statSync(file).isFile() ? statSync(file).size : -1;
    } catch {
      size = -1;
    }
    if (size < 0) {
      response.writeHead(404, {"Content-Type": "text/plain"});
      response.end("not found\n");
      return;
    }
    // The page's own worker keeps the bundle; the browser's cache need not.
    response.writeHead(200, {"Content-Type": TYPES[extname(file)] || "application/octet-stream",
      "Content-Length": size, "Cache-Control": "no-cache"});
    if (request.method === "HEAD") response.end();
    else createReadStream(file).pipe(response);
  };
}

export function serve(dir, port = 0) {
  const server = createServer(filesOf(dir));
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error("usage: node scripts/serve-web.mjs DIR [PORT]");
    process.exit(2);
  }
  const server = await serve(dir, Number(port || 0));
  console.log(`Blockfuze is at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`);
}
