// The web server of scripts/play --web serves the files of its folder and
// nothing else: not a sibling folder whose name starts with the folder's
// name, not a ".." path (plain or %-encoded), not a link that points out.
// It listens on 127.0.0.1 on a free port and is stopped by the test itself.
//   node tests/web/serve_web_test.mjs
import assert from "node:assert/strict";
import {mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync} from "node:fs";
import {request} from "node:http";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {after, before, test} from "node:test";
import {serve} from "../../scripts/serve-web.mjs";

const top = mkdtempSync(join(tmpdir(), "blockfuze-serve-"));
const root = join(top, "web");
let server;

// The status and body of GET `path`, sent as written (no client-side
// normalising of "..").
function get(path) {
  return new Promise((done, fail) => {
    const req = request({host: "127.0.0.1", port: server.address().port, path, agent: false}, (response) => {
      let body = "";
      response.setEncoding("utf8");
      response.on("data", (chunk) => (body += chunk));
      response.on("end", () => done({status: response.statusCode, body}));
    });
    req.setTimeout(5000, () => req.destroy(new Error(`no answer for ${path}`)));
    req.on("error", fail);
    req.end();
  });
}

before(async () => {
  mkdirSync(join(root, "sub"), {recursive: true});
  mkdirSync(join(top, "web-evil"));
  writeFileSync(join(root, "index.html"), "the page");
  writeFileSync(join(root, "sub", "game.js"), "the script");
  writeFileSync(join(top, "web-evil", "secret.txt"), "SECRET sibling");
  writeFileSync(join(top, "outside.txt"), "SECRET outside");
  symlinkSync(join(top, "outside.txt"), join(root, "link.txt"));
  symlinkSync(join(top, "web-evil"), join(root, "linked-folder"));
  server = await serve(root, 0);
});

after(() => {
  server.closeAllConnections();
  server.close();
  rmSync(top, {recursive: true, force: true});
});

test("files of the folder are served", async () => {
  assert.deepEqual(await get("/"), {status: 200, body: "the page"});
  assert.deepEqual(await get("/index.html"), {status: 200, body: "the page"});
  assert.deepEqual(await get("/sub/game.js"), {status: 200, body: "the script"});
  assert.deepEqual(await get("/sub/../index.html"), {status: 200, body: "the page"});
});

test("nothing outside the folder is served", async () => {
  const refused = [
    "/..%2fweb-evil/secret.txt",  // a sibling folder whose name starts with the folder's
    "/%2e%2e%2fweb-evil%2fsecret.txt",
    "/../web-evil/secret.txt",
    "/../outside.txt",
    "/%2e%2e/outside.txt",
    "/%2e%2e%2foutside.txt",
    "/sub/..%2f..%2foutside.txt",
    "/link.txt",  // a link out of the folder
    "/linked-folder/secret.txt",
    "/%E0%A4%A",  // a broken escape: refused, and the server goes on
  ];
  for (const path of refused) {
    const answer = await get(path);
    assert.ok(answer.status === 403 || answer.status === 404, `${path} answered ${answer.status}`);
    assert.ok(!answer.body.includes("SECRET"), `${path} gave away ${answer.body}`);
  }
  assert.equal((await get("/index.html")).status, 200);
});
