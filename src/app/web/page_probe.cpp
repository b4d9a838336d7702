// What the page tells its tests and tools, as JavaScript-callable
// functions: the state line of the scripted interface (the same JSON, with
// the feedback log since the last call and, in the studio, how its Measure
// stands), where a cell or a button is on the
// page (CSS pixels of the canvas), and how long recent frames' work took
// (and how much of it went to handing the drawing to the browser, and
// which painter draws: "webgl" or "canvas2d"), how many frames of sound
// the page has pulled from the mixer, and the game's version.
// Each answer is JSON text, valid until the next call.
#include <emscripten.h>

#include <string>

#include "app/script/state_line.h"
#ifdef BLOCKFUZE_PAGE_STUDIO
#include "app/studio/measure_panel.h"
#endif
#include "app/web/page_session.h"
#include "engine/camera/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/ui_rect.h"
#include "game/board/grid_manager.h"

namespace {

std::string answer;

const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

engine::Json Point(engine::Vec2 screen, double ratio) {
  return engine::Json::MakeArray({screen.x / ratio, screen.y / ratio});
}

}  // namespace

extern "C" {

// The game's one version, as --version prints it.
EMSCRIPTEN_KEEPALIVE const char* blockfuze_version() { return BLOCKFUZE_VERSION; }

EMSCRIPTEN_KEEPALIVE const char* blockfuze_state() {
  using namespace blockfuze::app;
  web::PageSession* s = web::Session();
  if (!s) return Answer("null");
  const GridManager* board = s->runtime->world().FindFirstObjectOfType<GridManager>();
  engine::Json state = board ? script::GameState(*s->runtime, *board) : engine::Json::MakeObject();
  if (s->studio) {
    state["scene"] = s->runtime->scenes().activeScene();
    state["studio"] = s->studio->State();
  }
  state["log"] = script::TakeFeedbackLog(*s->runtime, *s->adReports);
#ifdef BLOCKFUZE_PAGE_STUDIO
  // The studio's Measure: whether it runs, then each mode's games and wins.
  if (const auto* panel = s->runtime->world().FindFirstObjectOfType<studio::MeasurePanel>(true)) {
    engine::Json measure = engine::Json::MakeObject({{"measuring", panel->measuring()}});
    if (const auto& result = panel->result()) {
      const auto mode = [](const bot::BotSummary& m) {
        return engine::Json::MakeObject({{"games", m.games}, {"wins", m.wins}});
      };
      measure["plain"] = mode(result->plain);
      measure["boosted"] = mode(result->boosted);
    }
    state["measure"] = std::move(measure);
  }
#endif
  return Answer(state.Dump());
}

// The centre of cell (column, row), where a script's finger goes down.
EMSCRIPTEN_KEEPALIVE const char* blockfuze_cell_point(int column, int row) {
  blockfuze::app::web::PageSession* s = blockfuze::app::web::Session();
  const engine::Camera* camera = s ? engine::Camera::main(s->runtime->world()) : nullptr;
  if (!camera) return Answer("null");
  const engine::Vec3 world{static_cast<float>(column) + 0.5f, static_cast<float>(row) - 0.5f, 0};
  return Answer(Point(camera->WorldToScreenPoint(world), s->backend->pixelRatio()).Dump());
}

// The centre of the button named after its field, and whether a finger
// there would reach it (nothing drawn over it).
EMSCRIPTEN_KEEPALIVE const char* blockfuze_button_point(const char* name) {
  blockfuze::app::web::PageSession* s = blockfuze::app::web::Session();
  if (!s) return Answer("null");
  engine::World& world = s->runtime->world();
  for (engine::GameObject* object : world.Objects()) {
    if (object->name() != name) continue;
    auto* button = object->GetComponent<engine::Clickable>();
    const auto* rect = object->GetComponent<engine::UIRect>();
    if (!button || !rect) continue;
    const engine::Vec2 screen = s->runtime->input().screenSize();
    const engine::Rect r = rect->ScreenRect(screen);
    const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    engine::GameObject* hit = engine::InterfaceHitTest(world, centre, screen);
    const engine::Json out = engine::Json::MakeObject(
        {{"at", Point(centre, s->backend->pixelRatio())}, {"reachable", hit && engine::ClickableOf(*hit) == button}});
    return Answer(out.Dump());
  }
  return Answer("null");
}

EMSCRIPTEN_KEEPALIVE const char* blockfuze_frame_work() {
  blockfuze::app::web::PageSession* s = blockfuze::app::web::Session();
  if (!s) return Answer("null");
  // Members in the order of their names, as the page has always had them.
  const engine::Json out = engine::Json::MakeObject({{"frames", s->frames},
                                                     {"mixedAudioFrames", s->runtime->audio().mixedFrames()},
                                                     {"painter", s->backend->painterName()},
                                                     {"submitMs", engine::Json::ListOf(s->frameSubmit)},
                                                     {"workMs", engine::Json::ListOf(s->frameWork)}});
  return Answer(out.Dump());
}

}  // extern "C"
