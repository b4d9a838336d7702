#include "app/web/page_measure.h"

#include <emscripten.h>

#include <string>

#include "app/bot/measure_job.h"
#include "engine/core/log.h"

namespace blockfuze::app::web {
namespace {

// Starts the workers, the page's script for them fetched the first time:
// false where a page can have none (no Worker, or opened from a file).
// A job stopped before the script came is not started after.
// clang-format off
EM_JS(int, bf_measure_start, (const char* job, int games), {
  if (typeof Worker === "undefined" || location.protocol === "file:") return 0;
  var text = UTF8ToString(job);
  var mine = Module["measureJob"] = (Module["measureJob"] || 0) + 1;
  var go = function() {
    if (Module["measureJob"] === mine) window["blockfuzeMeasure"]["start"](text, games);
  };
  if (window["blockfuzeMeasure"]) {
    go();
    return 1;
  }
  var script = document.createElement("script");
  script["src"] = "measure.js";
  script["onload"] = go;
  script["onerror"] = function() {
    if (Module["measureJob"] === mine) Module["_blockfuze_measure_failed"]();
  };
  document.head.appendChild(script);
  return 1;
});

EM_JS(void, bf_measure_stop, (), {
  Module["measureJob"] = (Module["measureJob"] || 0) + 1;
  if (window["blockfuzeMeasure"]) window["blockfuzeMeasure"]["stop"]();
});
// clang-format on

class PageWorkers final : public studio::MeasureWorkers {
 public:
  bool Start(const std::string& jobText, bot::MeasureRun& run) override {
    Stop();
    if (!bf_measure_start(jobText.c_str(), run.settings().games)) return false;
    run_ = &run;
    return true;
  }
  bool Running() const override { return run_ != nullptr; }
  void Stop() override {
    if (run_) bf_measure_stop();
    run_ = nullptr;
  }
  void Take(const char* text) {
    if (!run_) return;  // a batch of a measure stopped meanwhile
    const auto batch = bot::ReadGameBatch(text);
    const engine::Status taken =
        batch.ok ? bot::TakeGameBatch(*run_, *batch.value) : engine::Status::Failed(batch.error);
    if (taken.ok) return;
    engine::Log::Warning("measure workers: " + taken.error + "; the page plays the rest itself");
    Stop();
  }
  // The workers could not go on and are ended: the frame plays the rest.
  void Failed() { run_ = nullptr; }

 private:
  bot::MeasureRun* run_ = nullptr;  // the panel's, until Stop
};

PageWorkers workers;

}  // namespace

studio::MeasureWorkers& PageMeasureWorkers() { return workers; }

}  // namespace blockfuze::app::web

// A batch of games a worker answered (measure_job.h's text).
extern "C" EMSCRIPTEN_KEEPALIVE void blockfuze_measure_batch(const char* text) {
  blockfuze::app::web::workers.Take(text);
}

// The workers stopped short (a script that did not load, a worker's error).
extern "C" EMSCRIPTEN_KEEPALIVE void blockfuze_measure_failed() { blockfuze::app::web::workers.Failed(); }
