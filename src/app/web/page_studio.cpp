#include "app/web/page_studio.h"

#include <emscripten.h>

#include <memory>
#include <string>

#include "app/studio/measure_panel.h"
#include "app/studio/studio_scenes.h"
#include "app/studio/studio_session.h"
#include "app/web/page_measure.h"
#include "engine/core/log.h"
#include "game/board/wrapper_container_item.h"

namespace blockfuze::app::web {
namespace {

// The studio's Save: the level file, downloaded under its stored name.
// clang-format off
EM_JS(void, bf_keep_level_js, (const char* name, const char* text), {
  var link = document.createElement("a");
  link["href"] = URL.createObjectURL(new Blob([UTF8ToString(text)], {type: "application/json"}));
  link["download"] = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(link["href"]); }, 0);
});
// clang-format on

// The studio's Open: the page shows its file chooser; the file's text comes
// back through blockfuze_studio_open.
// clang-format off
EM_JS(void, bf_choose_level_js, (), {
  if (Module["onChooseLevel"]) Module["onChooseLevel"]();
});
// clang-format on

// "?studio=N" opens stored level N's file; "?measure-games=N" is the count
// of games of each mode Measure plays. 0 when not given or not a number.
// clang-format off
EM_JS(int, bf_page_number_js, (const char* name), {
  var s = new URLSearchParams(window.location.search).get(UTF8ToString(name));
  var n = Number(s);
  return s !== null && s !== "" && Number.isInteger(n) && n > 0 && n <= 2147483647 ? n : 0;
});
// clang-format on

// Games of each mode a page's count may ask for; past it the count is refused.
constexpr int kMostPageMeasureGames = 100000;

std::unique_ptr<studio::StudioSession> studioSession;

void KeepLevel(const std::string& name, const std::string& text) { bf_keep_level_js(name.c_str(), text.c_str()); }
void ChooseLevel() { bf_choose_level_js(); }

}  // namespace

script::ScriptStudio* StartPageStudio(engine::Runtime& runtime) {
  studioSession =
      std::make_unique<studio::StudioSession>(runtime, LoadWrapperContainerItem(runtime.resources()), std::string());
  studioSession->UseDevice({.keep = &KeepLevel, .choose = &ChooseLevel});
  // Measure plays on the page's workers, one a core.
  studio::MeasurePanel::UseWorkers(&PageMeasureWorkers());
  if (const int level = bf_page_number_js("studio"); level > 0 && studioSession->SetLevel(level))
    studioSession->Open(studioSession->SavePath());
  if (const int games = bf_page_number_js("measure-games"); games > kMostPageMeasureGames)
    engine::Log::Warning("?measure-games=" + std::to_string(games) + " refused: 1.." +
                         std::to_string(kMostPageMeasureGames) + " in each mode");
  else if (games > 0)
    studioSession->measureSettings.games = games;
  studio::RegisterStudioScenes(runtime.scenes(), *studioSession);
  runtime.scenes().LoadSceneImmediate(studio::kStudioScene);
  return studioSession.get();
}

}  // namespace blockfuze::app::web

// A level file's text from the device, for the studio's Open: checked as a
// file is, and refused in the studio's words when it fails.
extern "C" EMSCRIPTEN_KEEPALIVE void blockfuze_studio_open(const char* name, const char* text) {
  if (blockfuze::app::web::studioSession) blockfuze::app::web::studioSession->OpenText(name, text);
}
