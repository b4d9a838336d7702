// The browser test of the web build: Debian's Chromium, headless, in a
// phone's viewport with touch and a pixel ratio of 3, plays the page the way
// a player would, by touch, and checks what the page reports against the
// native build's state line for the same play.
//
//   node tests/web/browser_test.mjs --bundle DIR --expect FILE --expect-reload FILE --expect-fresh FILE
//     --native BINARY [--out DIR]
//
// --expect holds the native state line after accepting the consent form and
// playing the tutorial's first step (drag 1 2 2); --expect-reload the one of
// the native game's next launch after that play and the sound switched off
// in the settings panel; --expect-fresh the one of a first launch (the
// game's start after a corrupt save was kept aside). The same first step is
// played again in a Chromium without WebGL, where the page draws through
// Canvas 2D, and the page is loaded where no canvas gives a context, where
// it must say so in words. "?studio" runs the level studio, whose Save must
// download a file the native BINARY's level checker passes and whose Open
// refuses a broken file in the checker's words, and whose Measure opens the
// measure panel. Screenshots of the level (each painter's) and the
// home screen go to --out; a level's must be a picture (16 colours or more). The first-frame time after
// navigation (the median of several first visits) and the 95th percentile of
// the frame work are printed; only a gross excess of either fails, since a
// shared CI machine's timing varies. What the first frame need not wait for,
// the sound device and the offline worker, must start after it.
import {readFileSync, mkdirSync, cpSync, rmSync} from "node:fs";
import {spawnSync} from "node:child_process";
import {join} from "node:path";
import {chromium} from "playwright-core";
import {serve} from "../../scripts/serve-web.mjs";
import {countColours} from "./png_colours.mjs";

const args = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
if (!args.bundle || !args.expect || !args["expect-reload"] || !args["expect-fresh"] || !args.native ||
    !args["expect-measure"]) {
  console.error("usage: node tests/web/browser_test.mjs --bundle DIR --expect FILE --expect-reload FILE " +
    "--expect-fresh FILE --native BINARY --expect-measure FILE [--out DIR]");
  process.exit(2);
}
const out = args.out || "build/web-test";
mkdirSync(out, {recursive: true});
const lastStateLine = (file) =>
  JSON.parse(readFileSync(file, "utf8").trim().split("\n").filter((l) => l.startsWith("{")).pop());
const expected = lastStateLine(args.expect);
const expectedReload = lastStateLine(args["expect-reload"]);
const expectedFresh = lastStateLine(args["expect-fresh"]);
// The native --measure of the studio's level: each mode's games and wins,
// the plain mode first.
const MEASURE_LEVEL = 20, MEASURE_GAMES = 20;
const expectedMeasure = [...readFileSync(args["expect-measure"], "utf8").matchAll(/^wins (\d+), win rate/gm)]
  .map((m) => ({games: MEASURE_GAMES, wins: Number(m[1])}));

const GROSS_FIRST_FRAME_MS = 10000;
// First visits timed, each in a context of its own: the median is reported.
const FIRST_VISITS = 5;
const GROSS_FRAME_WORK_MS = 100;
// A drawn game has far more; a blank or one-colour page (a loading ring on
// the background) has a handful.
const MIN_COLOURS = 16;
// The fields that depend on the play alone, not on how long it took.
const PLAY_FIELDS = ["level", "levelPlayed", "tutorial", "coins", "moves", "goals", "isLevelEnd", "touch", "width",
  "height", "cells", "dirtyMismatch", "overlaps", "containers", "panels", "timeScale", "scene"];
// What a later launch must have kept, and the screen it opens on.
const RELOAD_FIELDS = ["level", "levelPlayed", "tutorial", "coins", "panels", "scene"];
const SWITCHES = ["Sound", "Music", "Haptic", "Joystick"];
// A first launch's.
const FRESH_FIELDS = ["level", "tutorial", "coins", "moves", "goals", "cells", "panels"];
function differences(got, want, fields) {
  const out = fields.filter((f) => JSON.stringify(got[f]) !== JSON.stringify(want[f]))
    .map((f) => `${f}: ${JSON.stringify(got[f])} vs ${JSON.stringify(want[f])}`);
  return out;
}

let passed = 0, failed = 0;
function check(name, ok, detail = "") {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
  return ok;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const server = await serve(args.bundle, 0);
const url = `http://127.0.0.1:${server.address().port}/?seed=1`;
const launch = (flags = []) => chromium.launch({executablePath: "/usr/bin/chromium", headless: true,
  args: ["--no-sandbox", "--autoplay-policy=no-user-gesture-required", ...flags]});
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
    "Chrome/156.0 Mobile Safari/537.36"};
const problems = [];
const browsers = [];

// A page of its own (its own storage) in `browser`, and a player's hands on it.
async function player(browser, {init} = {}) {
  const context = await browser.newContext(phone);
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  page.on("pageerror", (e) => problems.push(e.message));
  const cdp = await context.newCDPSession(page);
  const p = {context, page};
  p.state = () => page.evaluate(() => window.blockfuze.state());
  p.until = async (what, test, timeoutMs = 15000) => {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await sleep(50);
    }
  };
  p.firstFrame = async () => {
    await page.waitForFunction(() => window.blockfuzeFirstFrameMs !== undefined, null, {timeout: 30000});
    return page.evaluate(() => window.blockfuzeFirstFrameMs);
  };
  // Page coordinates of what the game reports in canvas coordinates.
  p.onPage = async (point) => {
    const box = await page.evaluate(() => {
      const r = document.getElementById("game").getBoundingClientRect();
      return {x: r.left, y: r.top};
    });
    return {x: point[0] + box.x, y: point[1] + box.y};
  };
  p.touch = (type, points) => cdp.send("Input.dispatchTouchEvent", {type, touchPoints: points});
  p.tapAt = async (at) => {
    await p.touch("touchStart", [{x: at.x, y: at.y, id: 1}]);
    await sleep(60);
    await p.touch("touchEnd", []);
  };
  // Taps a button once a finger would reach it, closing a test ad that comes over it first.
  p.tapButton = async (name) => {
    const at = await p.until(`${name} to be reachable`, async () => {
      const ad = await page.evaluate(() => window.blockfuze.buttonPoint("AdClose"));
      if (ad && ad.reachable && name !== "AdClose") await p.tapAt(await p.onPage(ad.at));
      const b = await page.evaluate((n) => window.blockfuze.buttonPoint(n), name);
      return b && b.reachable ? b.at : null;
    }, 20000);
    await p.tapAt(await p.onPage(at));
  };
  // Settled: touch is on again and two looks a moment apart see the same board.
  p.settled = async () => {
    let last = "";
    return p.until("the board to settle", async () => {
      const s = await p.state();
      const board = JSON.stringify([s.cells, s.containers, s.moves, s.touch]);
      const same = s.touch && board === last;
      last = board;
      if (!same) await sleep(250);
      return same ? s : null;
    });
  };
  // Past the consent form, the tutorial's first step by touch: the blue piece
  // at (1, 2) one column right. The state once the board has settled.
  p.acceptConsent = async () => {
    await p.tapButton("ConsentAccept");
    await p.until("the consent form to close", async () => (await p.state()).ads.showing === "None");
    await p.settled();
  };
  p.firstStep = async () => {
    const from = await p.onPage(await page.evaluate(() => window.blockfuze.cellPoint(1, 2)));
    const to = await p.onPage(await page.evaluate(() => window.blockfuze.cellPoint(2, 2)));
    await p.touch("touchStart", [{x: from.x, y: from.y, id: 1}]);
    for (let i = 1; i <= 12; i++) {
      await sleep(30);
      await p.touch("touchMove", [{x: from.x + (to.x - from.x) * i / 12, y: from.y, id: 1}]);
    }
    await sleep(60);
    await p.touch("touchEnd", []);
    await p.until("the move to count", async () => (await p.state()).moves !== 15);
    return p.settled();
  };
  // A screenshot, and whether it is a picture: at least MIN_COLOURS colours.
  p.picture = async (file) => {
    const colours = countColours(await page.screenshot({path: join(out, file)}));
    return {colours, drawn: colours >= MIN_COLOURS};
  };
  p.painter = async () => (await page.evaluate(() => window.blockfuze.frameWork())).painter;
  return p;
}

// When the page first made a sound device and registered its offline worker.
const noteLateStarts = () => {
  const Made = window.AudioContext;
  if (Made) {
    window.AudioContext = class extends Made {
      constructor(...args) {
        super(...args);
        if (window.blockfuzeSoundOpenedMs === undefined) window.blockfuzeSoundOpenedMs = performance.now();
      }
    };
  }
  const container = window.ServiceWorkerContainer && ServiceWorkerContainer.prototype;
  if (container && container.register) {
    const register = container.register;
    container.register = function(...args) {
      if (window.blockfuzeWorkerRegisteredMs === undefined) window.blockfuzeWorkerRegisteredMs = performance.now();
      return register.apply(this, args);
    };
  }
};

const browser = await launch();
browsers.push(browser);
const main = await player(browser, {init: noteLateStarts});
const {page, context, state, until, firstFrame, tapButton, settled} = main;
const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

try {
  // First visits, each with nothing stored, closed once their first frame is
  // drawn; the visit played below is the last of them.
  const firstFrames = [];
  for (let i = 1; i < FIRST_VISITS; i++) {
    const visit = await player(browser);
    await visit.page.goto(url);
    firstFrames.push(await visit.firstFrame());
    await visit.context.close();
  }
  // A first visit: the launch, the consent form over the first level's tutorial.
  await page.goto(url);
  const firstFrameMs = await firstFrame();
  firstFrames.push(firstFrameMs);
  check("the first frame is drawn soon after navigation", firstFrames.every((ms) => ms < GROSS_FIRST_FRAME_MS),
    firstFrames.map((ms) => `${ms.toFixed(0)} ms`).join(", "));
  const silentBefore = (await page.evaluate(() => window.blockfuze.frameWork())).mixedAudioFrames === 0;
  // The page reports the game's one version, and links the notices of what it carries.
  const projectVersion = readFileSync(new URL("../../CMakeLists.txt", import.meta.url), "utf8")
    .match(/project\(blockfuze VERSION ([0-9.]+)/)[1];
  const pageVersion = await page.evaluate(() => window.blockfuze.version());
  check("the page reports the game's version", pageVersion === projectVersion, `${pageVersion} vs ${projectVersion}`);
  const notices = await page.evaluate(async () => {
    const link = document.getElementById("notices");
    const response = link ? await fetch(link.href) : null;
    return response && response.ok ? (await response.text()).includes("DejaVu") : false;
  });
  check("the page links the notices of what it carries", notices);
  await main.acceptConsent();
  // By now both have started; neither may have come before the first frame.
  const late = await page.evaluate(() => ({sound: window.blockfuzeSoundOpenedMs,
    worker: window.blockfuzeWorkerRegisteredMs}));
  check("the sound device opens and the offline worker registers only after the first frame",
    late.sound >= firstFrameMs && late.worker >= firstFrameMs,
    `first frame ${firstFrameMs.toFixed(0)} ms, sound device ${late.sound?.toFixed(0)} ms, ` +
    `worker ${late.worker?.toFixed(0)} ms`);

  // The tutorial's first step by touch.
  const workBefore = (await page.evaluate(() => window.blockfuze.frameWork())).frames;
  const played = await main.firstStep();
  const differing = differences(played, expected, PLAY_FIELDS);
  check("the tutorial's first step by touch leaves the native build's state", differing.length === 0,
    differing.join("; "));
  const level = await main.picture("level.png");
  check("the level is drawn through WebGL", (await main.painter()) === "webgl" && level.drawn,
    `${await main.painter()}, ${level.colours} colours`);
  // Sound: the page's audio pulls the engine's mix once the player has touched it.
  const mixed = await until("the page's audio to pull the mix", async () => {
    const n = (await page.evaluate(() => window.blockfuze.frameWork())).mixedAudioFrames;
    return n > 0 ? n : null;
  }, 5000).catch(() => 0);
  check("the page's sound plays the engine's mix from the first touch on", silentBefore && mixed > 0,
    `${silentBefore ? "silent" : "sound"} before it, ${mixed} frames mixed after`);

  // Frame work while playing: every frame since the drag began.
  // Also without the time spent handing the drawing to WebGL, which on a
  // software renderer waits for the rasterising of the last frame.
  const work = await page.evaluate(() => window.blockfuze.frameWork());
  const count = Math.min(work.workMs.length, work.frames - workBefore);
  const total = work.workMs.slice(-count);
  const submit = work.submitMs.slice(-count);
  const percentile95 = (list) => {
    const sorted = [...list].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * 0.95))];
  };
  const p95 = percentile95(total);
  const p95Engine = percentile95(total.map((t, i) => t - submit[i]));
  check("a frame's work stays small while playing", p95 < GROSS_FRAME_WORK_MS,
    `95th percentile ${p95.toFixed(2)} ms over ${count} frames, ${p95Engine.toFixed(2)} ms without the WebGL ` +
    `hand-over (max ${Math.max(...total).toFixed(2)} ms)`);

  // A switch: sound off, through the settings panel.
  await tapButton("SettingsButton");
  await until("the settings panel", async () => (await state()).panels.settings);
  const soundBefore = (await state()).settings.Sound;
  // The switch shows one of its two buttons, whichever stands for its state.
  const soundButton = await until("the sound switch's button", () => page.evaluate(() =>
    ["OpenSoundButton", "CloseSoundButton"].find((n) => (window.blockfuze.buttonPoint(n) || {}).reachable)));
  await tapButton(soundButton);
  const soundAfter = (await until("the sound switch", async () => {
    const s = await state();
    return s.settings.Sound !== soundBefore ? s : null;
  })).settings.Sound;
  await tapButton("CloseSettingsButton");
  await until("the settings panel to close", async () => !(await state()).panels.settings);

  // Hiding the page pauses the game; showing it again resumes it.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", {value: h, configurable: true});
    Object.defineProperty(document, "visibilityState", {value: h ? "hidden" : "visible", configurable: true});
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  const paused = await until("the pause", async () => (await state()).timeScale === 0, 5000).catch(() => false);
  await setHidden(false);
  const resumed = await until("the resume", async () => (await state()).timeScale === 1, 5000).catch(() => false);
  check("hiding the page pauses the game and showing it resumes it", paused && resumed);

  // A reload is a later launch: the home screen, with the progress kept.
  await page.reload();
  await firstFrame();
  const home = await until("the home screen's Play button", async () => {
    const s = await state();
    return s.panels && s.panels.home && s.home.playScale >= 0.999 ? s : null;
  });
  const lost = differences(home, expectedReload, RELOAD_FIELDS)
    .concat(differences(home.settings, expectedReload.settings, SWITCHES));
  check("a reload keeps the level, coins, tutorial step and switches, as the native build's next launch",
    lost.length === 0 && home.settings.Sound === soundAfter, lost.join("; ") ||
    `level ${home.level}, coins ${home.coins}, tutorial ${home.tutorial}, Sound ${home.settings.Sound}`);
  await page.screenshot({path: join(out, "home.png")});

  // Offline after the first visit: the worker answers from its store.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await firstFrame();
  const offline = await until("the game offline", async () => {
    const s = await state();
    return s.panels && s.panels.home ? s : null;
  });
  check("the page plays offline after the first visit", offline.level === played.level);
  await context.setOffline(false);

  // An unreadable save is kept aside and the game starts afresh.
  await page.evaluate(() => localStorage.setItem("blockfuze:/user/prefs.json", "{not json"));
  await page.reload();
  await firstFrame();
  const fresh = await until("a fresh start", async () => {
    const s = await state();
    return s.ads && s.ads.showing === "ConsentForm" ? s : null;
  });
  const keptAside = await page.evaluate(() => localStorage.getItem("blockfuze:/user/prefs.json.corrupt-1"));
  check("a corrupt save is kept aside and the game starts from defaults",
    keptAside === "{not json" && differences(fresh, expectedFresh, FRESH_FIELDS).length === 0,
    `kept aside: ${JSON.stringify(keptAside)}; ${differences(fresh, expectedFresh, FRESH_FIELDS).join("; ")}`);

  // Where WebGL cannot be had, Canvas 2D draws the same game: a first visit
  // in a browser without WebGL plays the first step as the WebGL page does.
  const noWebGl = await launch(["--disable-webgl"]);
  browsers.push(noWebGl);
  const canvas = await player(noWebGl);
  await canvas.page.goto(url);
  await canvas.firstFrame();
  await canvas.acceptConsent();
  const canvasPlayed = await canvas.firstStep();
  const canvasDiffering = differences(canvasPlayed, expected, PLAY_FIELDS);
  const canvasLevel = await canvas.picture("level-canvas2d.png");
  check("without WebGL, Canvas 2D draws the level and the first step leaves the native build's state",
    (await canvas.painter()) === "canvas2d" && canvasLevel.drawn && canvasDiffering.length === 0,
    `${await canvas.painter()}, ${canvasLevel.colours} colours; ${canvasDiffering.join("; ")}`);
  // "?canvas2d" asks for Canvas 2D where WebGL could be had.
  const asked = await player(browser);
  await asked.page.goto(url + "&canvas2d");
  await asked.firstFrame();
  check("?canvas2d draws through Canvas 2D where WebGL could be had", (await asked.painter()) === "canvas2d",
    await asked.painter());
  // Where neither can be had, the page says so in words instead of its ring.
  const blind = await player(browser, {init: () => {
    HTMLCanvasElement.prototype.getContext = () => null;
  }});
  await blind.page.goto(url);
  const words = await blind.until("the page's words", () => blind.page.evaluate(() => {
    const message = document.getElementById("message").textContent;
    return message && {message, ring: !!document.querySelector("#loading div")};
  }));
  check("a browser that can draw neither way is told so in words, with no loading ring",
    /cannot draw the game/.test(words.message) && !words.ring, JSON.stringify(words));

  // "?studio" runs the level studio: a piece tapped onto the board, Save
  // downloads the level file the native level checker passes among the
  // shipped levels, and Open of a broken file from the device is refused in
  // the checker's words, the board left as it was.
  const studio = await player(browser);
  await studio.page.goto(url + "&studio");
  await studio.firstFrame();
  const shown = await studio.until("the studio", async () => {
    const s = await studio.state();
    return s.studio && s.studio.showing && s.scene === 2 ? s : null;
  }).catch(() => null);
  check("?studio shows the level studio", !!shown, JSON.stringify(shown && shown.scene));
  // A tap the page did not see (a loaded machine's frame can take the whole
  // touch) is tapped again, as a player would; a second one that lands is
  // refused on the cell it took, so one piece stands either way.
  let placed = null;
  for (let attempt = 0; attempt < 3 && !placed; attempt++) {
    const cell = await studio.onPage(await studio.page.evaluate(() => window.blockfuze.cellPoint(2, 3)));
    await studio.tapAt(cell);
    placed = await studio.until("the piece placed", async () => {
      const s = await studio.state();
      return s.studio.pieces.length === 1 ? s : null;
    }, 3000).catch(() => null);
  }
  const downloading = studio.page.waitForEvent("download", {timeout: 15000});
  await studio.tapButton("StudioSave");
  const download = await downloading.catch(() => null);
  let saved = {name: null, status: null, out: ""};
  if (download) {
    const folder = join(out, "studio-check");
    rmSync(folder, {recursive: true, force: true});
    cpSync("assets/LevelDatas", join(folder, "LevelDatas"), {recursive: true});
    saved.name = download.suggestedFilename();
    await download.saveAs(join(folder, "LevelDatas", saved.name));
    const run = spawnSync(args.native, ["--check-levels", folder], {encoding: "utf8"});
    saved = {...saved, status: run.status, out: (run.stdout + run.stderr).trim().slice(-400),
      text: readFileSync(join(folder, "LevelDatas", saved.name), "utf8")};
  }
  check("the studio's Save downloads the stored level's file, which the level checker passes",
    !!placed && saved.name === "LevelData_0001.json" && saved.status === 0 && saved.text.includes('"PrefabID"'),
    JSON.stringify(saved));
  await studio.tapButton("StudioOpen");
  await studio.page.waitForSelector("#studio-file", {state: "visible", timeout: 10000});
  await studio.page.setInputFiles("#studio-file", {name: "broken.json", mimeType: "application/json",
    buffer: Buffer.from('{"Width":7,"Height":10,"MoveCount":true}')});
  const refused = await studio.until("the refusal", async () => {
    const s = await studio.state();
    return /broken\.json' is not a valid level/.test(s.studio.refusal) ? s : null;
  }).catch(() => null);
  const chooserGone = await studio.page.isHidden("#studio-open");
  check("the studio's Open of a broken file from the device is refused in the checker's words",
    !!refused && chooserGone && JSON.stringify(refused.studio.pieces) === JSON.stringify(placed.studio.pieces),
    JSON.stringify(refused && refused.studio.refusal));
  // Measure opens the measure panel, and its Close takes it away again.
  await studio.tapButton("StudioMeasure");
  const measuring = await studio.until("the measure panel", async () => {
    const s = await studio.state();
    const close = await studio.page.evaluate(() => window.blockfuze.buttonPoint("CloseMeasureButton"));
    return /^Measuring the level as level 2/.test(s.studio.notice) && close && close.reachable ? s : null;
  }).catch(() => null);
  if (measuring) await studio.tapButton("CloseMeasureButton");
  const closed = await studio.until("the measure panel closed", async () => {
    const close = await studio.page.evaluate(() => window.blockfuze.buttonPoint("CloseMeasureButton"));
    return !close || !close.reachable;
  }).catch(() => false);
  check("the studio's Measure shows the measure panel of the level, and Close takes it away",
    !!measuring && closed, JSON.stringify(measuring && measuring.studio.notice));

  // The studio's Measure on the page's workers counts the games the native
  // build's --measure counts for the same level and seeds.
  const measurer = await player(browser);
  let measureWorkers = 0;
  const fallbacks = [];
  measurer.page.on("worker", () => ++measureWorkers);
  measurer.page.on("console", (m) => /workers stopped/.test(m.text()) && fallbacks.push(m.text()));
  await measurer.page.goto(`${url}&studio=${MEASURE_LEVEL}&measure-games=${MEASURE_GAMES}`);
  await measurer.firstFrame();
  await measurer.tapButton("StudioMeasure");
  const measured = await measurer.until("the studio's measure", async () => {
    const m = (await measurer.state()).measure;
    return m && !m.measuring && m.plain ? m : null;
  }, 60000);
  check("the studio's Measure on the page's workers counts the wins the native --measure counts",
    measureWorkers > 0 && fallbacks.length === 0 && expectedMeasure.length === 2 &&
      JSON.stringify([measured.plain, measured.boosted]) === JSON.stringify(expectedMeasure),
    `${measureWorkers} workers, ${fallbacks.length} fell back; page ` +
      `${JSON.stringify([measured.plain, measured.boosted])}, native ${JSON.stringify(expectedMeasure)}`);

  console.log(`web: first frame after navigation, median of ${firstFrames.length} first visits: ` +
    `${median(firstFrames).toFixed(0)} ms (${firstFrames.map((ms) => ms.toFixed(0)).join(", ")}); ` +
    `frame work p95 ${p95.toFixed(2)} ms (${p95Engine.toFixed(2)} ms without the WebGL hand-over)`);
} catch (e) {
  check("the browser session", false, e.message);
  await page.screenshot({path: join(out, "failure.png")}).catch(() => {});
  console.log(`the page's state then: ${JSON.stringify(await state().catch(() => null))}`.slice(0, 2000));
} finally {
  check("no script error in the page", problems.length === 0, problems.join(" | "));
  for (const b of browsers) await b.close();
  server.close();
}
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
