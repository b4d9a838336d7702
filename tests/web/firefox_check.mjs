// The page in a second browser: Debian's Firefox ESR, headless, in a phone's
// window (390 x 844). Firefox's --screenshot shoots once the page has loaded,
// so it is pointed at a frame page served beside the bundle whose load
// waits until the game in its frame has drawn a few frames (or 30 s have
// passed): an image of the frame page is held by this server until the
// frame page reports what the game says. Passes when the game says it drew
// and the screenshot is a picture (16 colours or more): the loading ring's
// smooth edges alone have more than 16, hence the game's word too.
//   node tests/web/firefox_check.mjs --bundle DIR [--out DIR]
import {spawn} from "node:child_process";
import {mkdirSync, mkdtempSync, readFileSync, rmSync} from "node:fs";
import {createServer} from "node:http";
import {tmpdir} from "node:os";
import {join, resolve} from "node:path";
import {filesOf} from "../../scripts/serve-web.mjs";
import {countColours} from "./png_colours.mjs";

const args = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
if (!args.bundle) {
  console.error("usage: node tests/web/firefox_check.mjs --bundle DIR [--out DIR]");
  process.exit(2);
}
const out = args.out || "build/web-test";
mkdirSync(out, {recursive: true});
const MIN_COLOURS = 16;
const FRAMES_DRAWN = 30;  // past the launch splash, the level and its form in place
const LONGEST_WAIT_MS = 30000;

// The frame page: the game at the window's size, and a held image that keeps
// the load event back until the game's report has been sent.
const framePage = `<!doctype html><html><body style="margin:0">
<iframe id="game" src="/?seed=1" style="border:0;width:390px;height:844px;display:block"></iframe>
<img src="/firefox-check/hold" alt="" style="position:absolute;width:1px;height:1px">
<script>
  var start = Date.now();
  function look() {
    var w = document.getElementById("game").contentWindow, report = {drawn: false};
    try {
      var work = w.blockfuze && w.blockfuzeFirstFrameMs !== undefined ? w.blockfuze.frameWork() : null;
      if (work) report = {drawn: true, frames: work.frames, painter: work.painter};
      var words = w.document.getElementById("message");
      if (words && words.textContent) report.words = words.textContent;
    } catch (e) {
      report.error = String(e);
    }
    if ((report.drawn && report.frames >= ${FRAMES_DRAWN}) || report.words || Date.now() - start > ${LONGEST_WAIT_MS}) {
      fetch("/firefox-check/report", {method: "POST", body: JSON.stringify(report)});
    } else {
      setTimeout(look, 100);
    }
  }
  look();
</script></body></html>`;

const files = filesOf(args.bundle);
let report = null, held = null;
const server = createServer((request, response) => {
  const path = new URL(request.url, "http://localhost").pathname;
  if (path === "/firefox-check/") {
    response.writeHead(200, {"Content-Type": "text/html; charset=utf-8", "Cache-Control": "no-cache"});
    response.end(framePage);
  } else if (path === "/firefox-check/hold") {
    held = response;
    if (report) release();
  } else if (path === "/firefox-check/report") {
    let body = "";
    request.on("data", (chunk) => (body += chunk));
    request.on("end", () => {
      try {
        report = JSON.parse(body);
      } catch {
        report = {error: "an unreadable report"};
      }
      response.end();
      if (held) release();
    });
  } else {
    files(request, response);
  }
});
// A transparent 1 x 1 GIF.
function release() {
  held.writeHead(200, {"Content-Type": "image/gif", "Cache-Control": "no-cache"});
  held.end(Buffer.from("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7", "base64"));
}
await new Promise((done) => server.listen(0, "127.0.0.1", done));

const profile = mkdtempSync(join(tmpdir(), "blockfuze-firefox-"));
const shot = resolve(out, "firefox.png");  // Firefox writes a relative path elsewhere
rmSync(shot, {force: true});
const url = `http://127.0.0.1:${server.address().port}/firefox-check/`;
const code = await new Promise((done) => {
  const firefox = spawn("firefox-esr", ["--headless", "--no-remote", "--profile", profile, "--screenshot", shot,
    "--window-size=390,844", url], {stdio: ["ignore", "ignore", "pipe"]});
  let errors = "";
  firefox.stderr.on("data", (chunk) => (errors += chunk));
  const limit = setTimeout(() => firefox.kill(), LONGEST_WAIT_MS + 30000);
  firefox.on("exit", (status) => {
    clearTimeout(limit);
    if (status !== 0) console.log(`firefox-esr: exit status ${status}: ${errors.slice(-2000)}`);
    done(status);
  });
});
server.close();
rmSync(profile, {recursive: true, force: true});

let colours = 0;
try {
  colours = countColours(readFileSync(shot));
} catch (e) {
  console.log(`firefox: no screenshot: ${e.message}`);
}
const ok = code === 0 && report && report.drawn && report.frames >= FRAMES_DRAWN && colours >= MIN_COLOURS;
console.log(`${ok ? "ok  " : "FAIL"} Firefox ESR draws the game: ${JSON.stringify(report)}, ${colours} colours ` +
  `in ${shot}`);
process.exit(ok ? 0 : 1);
