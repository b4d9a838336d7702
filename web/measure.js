// The studio's Measure on every core, fetched the first time Measure is
// pressed: one worker a core (at least one, at most eight), each running
// the measure worker's program on a share of both modes' games by seed, and
// every batch a worker answers handed to the page's program, which folds
// them in seed order (so the figures are the native measure's). Where a
// worker fails, all are ended and the page's program plays the rest itself.
"use strict";
window.blockfuzeMeasure = (function() {
  var kMostWorkers = 8;
  var workers = [];

  function stop() {
    workers.forEach(function(w) { w.terminate(); });
    workers = [];
  }

  function hand(text) {
    var n = Module.lengthBytesUTF8(text) + 1, p = Module._malloc(n);
    Module.stringToUTF8(text, p, n);
    Module._blockfuze_measure_batch(p);
    Module._free(p);
  }

  function fail(why) {
    console.warn("the measure's workers stopped, the page plays the games itself:", why);
    stop();
    Module._blockfuze_measure_failed();
  }

  function start(job, games) {
    stop();
    var cores = Math.max(1, Math.min(kMostWorkers, navigator.hardwareConcurrency || 1));
    var count = Math.max(1, Math.min(cores, games));
    for (var w = 0; w < count; ++w) {
      var first = Math.floor(games * w / count), end = Math.floor(games * (w + 1) / count);
      var worker;
      try {
        worker = new Worker("blockfuze-measure.js");
      } catch (e) {
        fail(e);
        return;
      }
      worker.onmessage = function(event) {
        if (event.data.games) hand(event.data.games);
      };
      worker.onerror = function(event) {
        event.preventDefault();
        fail(event.message);
      };
      [0, 1].forEach(function(boosters) {
        worker.postMessage({job: job, boosters: boosters, first: first, count: end - first});
      });
      workers.push(worker);
    }
  }

  return {start: start, stop: stop};
})();
