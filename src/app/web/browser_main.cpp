// The page's program: makes the game once on the web backend, with the
// preferences in localStorage, and hands each frame to the browser's frame
// loop with the time since the last one (clamped, so a page that was hidden
// does not leap forward). Nothing blocks or sleeps. The studio's page is this
// program with the level studio linked in (page_studio.cpp), which the page
// loads instead with "?studio" in its address.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/scenes.h"
#include "app/web/page_session.h"
#include "app/web/page_studio.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/web/local_storage_files.h"
#include "game/board/wrapper_container_item.h"

namespace blockfuze::app::web {
namespace {

PageSession session;
constexpr std::size_t kFrameWorkKept = 1200;  // 20 s at 60 frames a second
constexpr double kLongestFrameSeconds = 0.1;

// "?seed=N" makes a page's run replayable, as --seed does natively.
// clang-format off
EM_JS(double, bf_seed_parameter, (), {
  var s = new URLSearchParams(window.location.search).get("seed");
  var n = Number(s);
  return s !== null && s !== "" && Number.isInteger(n) && n >= 0 ? n : -1;
});
// clang-format on

// "?verbose" sends the log's info lines to the console too, as --verbose does.
// clang-format off
EM_JS(int, bf_verbose_parameter, (), {
  return new URLSearchParams(window.location.search).has("verbose") ? 1 : 0;
});
// clang-format on

// clang-format off
EM_JS(void, bf_first_frame_drawn, (), {
  if (Module["onFirstFrame"]) Module["onFirstFrame"]();
});
// clang-format on

void Tick() {
  engine::Runtime& runtime = *session.runtime;
  const double now = emscripten_get_now();
  const double dt = std::clamp((now - session.lastFrameMs) / 1000.0, 0.0, kLongestFrameSeconds);
  session.lastFrameMs = now;
  // The last frame's second half, held back so that the browser could show
  // its picture before a scene load built the next scene.
  if (session.finishPending) {
    session.finishPending = false;
    runtime.FinishFrame();
    if (runtime.quitRequested()) {
      emscripten_cancel_main_loop();
      return;
    }
  }
  // The first frame is on screen by now: the sound device, slow to open,
  // waited for it.
  if (session.frames == 1) session.backend->OpenAudio();
  session.backend->PumpEvents(runtime.input());
  // Sound starts with the player's first press: the clips are made from then on.
  if (!runtime.audio().hasOutput() && session.backend->Audio()) runtime.audio().SetOutput(session.backend->Audio());
  runtime.FrameThroughDraw(static_cast<float>(dt));
  if (runtime.scenes().loadPending())
    session.finishPending = true;
  else
    runtime.FinishFrame();
  session.frameWork.push_back(emscripten_get_now() - now);
  session.frameSubmit.push_back(session.backend->TakeSubmitMs());
  if (session.frameWork.size() > kFrameWorkKept) {
    session.frameWork.pop_front();
    session.frameSubmit.pop_front();
  }
  if (++session.frames == 1) bf_first_frame_drawn();
  if (runtime.quitRequested()) emscripten_cancel_main_loop();
}

}  // namespace

PageSession* Session() { return session.runtime ? &session : nullptr; }

}  // namespace blockfuze::app::web

int main() {
  using namespace blockfuze::app;
  engine::Log::SetVerbose(web::bf_verbose_parameter() != 0);
  std::unique_ptr<engine::WebBackend> backend = engine::WebBackend::Open();
  if (!backend) return 1;  // it has said why
  web::session.backend = backend.get();

  engine::RuntimeOptions options;
  options.assetsFolder = "/assets";
  options.dataFolder = "/assets";
  options.version = BLOCKFUZE_VERSION;
  if (const double seed = web::bf_seed_parameter(); seed >= 0) options.seed = static_cast<std::uint64_t>(seed);
  // The studio's plays move levels and coins that are not the player's, and
  // start as a returning player's, with no consent form.
  const bool studio = web::kPageHasStudio;
  if (studio) options.consent.mode = engine::ConsentMode::Obtained;
  auto prefs = studio ? std::make_unique<engine::Preferences>()
                      : engine::Preferences::OpenFile("/user/prefs.json", engine::LocalStorageFiles());
  web::session.runtime = std::make_unique<engine::Runtime>(options, std::move(backend), std::move(prefs));
  web::session.adReports = std::make_unique<script::AdReportRecorder>();
  if (LoadWrapperContainerItem(web::session.runtime->resources())->DraggableItemContainers.empty()) {
    engine::ReportToUser("the game cannot start without the container templates");
    return 1;
  }
  RegisterScenes(web::session.runtime->scenes());
  if constexpr (web::kPageHasStudio)
    web::session.studio = web::StartPageStudio(*web::session.runtime);
  else
    web::session.runtime->scenes().LoadSceneImmediate(0);
  web::session.lastFrameMs = emscripten_get_now();
  // The browser calls each frame from here on; main returns at once.
  emscripten_set_main_loop(web::Tick, 0, 0);
  return 0;
}
