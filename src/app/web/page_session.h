#pragma once
// The game running in the page: one runtime on the web backend, made once
// and driven a frame at a time by the page's frame loop, with what the page
// tells its tests (page_probe.cpp) kept beside it.
#include <deque>
#include <memory>

#include "app/script/feedback_log.h"
#include "app/script/script_studio.h"
#include "engine/runtime/runtime.h"
#include "engine/web/web_backend.h"

namespace blockfuze::app::web {

struct PageSession {
  std::unique_ptr<engine::Runtime> runtime;
  engine::WebBackend* backend = nullptr;  // owned by the runtime
  std::unique_ptr<script::AdReportRecorder> adReports;
  // With "?studio": the level studio the page runs instead of the game.
  script::ScriptStudio* studio = nullptr;
  double lastFrameMs = 0;
  bool finishPending = false;  // the last frame's second half waits for this callback
  long frames = 0;
  // Milliseconds each recent frame's work took (the runtime's frame, not the
  // browser's compositing), newest last.
  std::deque<double> frameWork;
  // Of that, the part spent handing the drawing to the browser (WebGL or
  // Canvas 2D).
  std::deque<double> frameSubmit;
};

// The running session; null before the game has started.
PageSession* Session();

}  // namespace blockfuze::app::web
