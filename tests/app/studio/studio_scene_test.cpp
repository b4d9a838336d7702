// The level studio's scene driven by a finger on the fixed-step clock: a
// piece dragged follows the finger, drawn at the cell it would land on with
// its drop cells tinted as taken or refused, and moves only when let go; a
// drop the level rule refuses leaves the board as it was and says why on
// screen; Undo and Redo, pressed on screen, walk the moves back and forth.
#include "app/studio/studio_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/bot/level_bot.h"
#include "app/scenes.h"
#include "app/studio/measure_panel.h"
#include "app/studio/studio_scenes.h"
#include "app/studio/studio_session.h"
#include "engine/camera/camera.h"
#include "engine/prefs/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/services/temp_folder.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/board/wrapper_container_item.h"

namespace {

using blockfuze::app::studio::kDragGhostName;
using blockfuze::app::studio::kDropAccepted;
using blockfuze::app::studio::kDropRefused;
using blockfuze::app::studio::StudioSession;

struct Cell {
  int c, r;
};

// The studio as the binary starts it, on a fresh data folder, with no window.
class StudioOnScreen {
 public:
  // `dataFolder`: the data folder the studio plays stored levels from (a fresh one when empty).
  explicit StudioOnScreen(const std::string& dataFolder = {}) {
    engine::RuntimeOptions options;
    options.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
    options.dataFolder = dataFolder.empty() ? folder_.path().string() : dataFolder;
    options.seed = 1;
    runtime_ = std::make_unique<engine::Runtime>(options, nullptr, std::make_unique<engine::Preferences>());
    session_ = std::make_unique<StudioSession>(*runtime_, LoadWrapperContainerItem(runtime_->resources()), "");
    blockfuze::app::RegisterScenes(runtime_->scenes());
    blockfuze::app::studio::RegisterStudioScenes(runtime_->scenes(), *session_);
    runtime_->scenes().LoadSceneImmediate(blockfuze::app::studio::kStudioScene);
    runtime_->StepFrames(3);
  }
  ~StudioOnScreen() { runtime_.reset(); }

  StudioSession& session() { return *session_; }
  engine::World& world() { return runtime_->world(); }
  void Frames(int n) { runtime_->StepFrames(n); }

  // The finger at the middle of a cell, each step one frame.
  void Down(Cell at) {
    runtime_->input().Press(kFinger, Screen(at));
    runtime_->StepFrames(1);
  }
  // Slides in tenths of a cell, so the piece passes every cell between.
  void SlideTo(Cell from, Cell to) {
    for (int step = 1; step <= 10; ++step) {
      const float t = step / 10.f;
      const engine::Vec2 a = Screen(from), b = Screen(to);
      runtime_->input().Move(kFinger, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
      runtime_->StepFrames(1);
    }
  }
  void Up() {
    runtime_->input().Release(kFinger);
    runtime_->StepFrames(2);
  }
  void Drag(Cell from, Cell to) {
    Down(from);
    SlideTo(from, to);
    Up();
  }
  // A short press at the middle of the named button, as a player taps it.
  void TapButton(const std::string& name) {
    engine::GameObject* object = Named(name);
    ASSERT_NE(object, nullptr) << name;
    const engine::Rect r = object->GetComponent<engine::UIRect>()->ScreenRect(runtime_->input().screenSize());
    runtime_->input().Press(kFinger, {r.x + r.w / 2, r.y + r.h / 2});
    runtime_->StepFrames(1);
    Up();
  }

  engine::GameObject* Named(const std::string& name) {
    for (engine::GameObject* object : world().Objects())
      if (object->name() == name && object->activeInHierarchy()) return object;
    return nullptr;
  }
  std::string Message() {
    engine::GameObject* object = Named("StudioMessage");
    return object ? object->GetComponent<engine::Text>()->text : "(no message line)";
  }
  // The tints of the held piece's drop cells.
  std::vector<engine::Color> DropCells() {
    std::vector<engine::Color> tints;
    for (int k = 0; engine::GameObject* cell = Named("StudioDropCell[" + std::to_string(k) + "]"); ++k)
      tints.push_back(cell->GetComponent<engine::SpriteRenderer>()->color);
    return tints;
  }

 private:
  static constexpr int kFinger = 1;
  engine::Vec2 Screen(Cell at) {
    return engine::Camera::main(world())->WorldToScreenPoint({at.c + 0.5f, at.r - 0.5f, 0});
  }

  testing_support::TempFolder folder_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<StudioSession> session_;
};

std::vector<std::vector<std::int64_t>> Origins(const StudioSession& session) {
  std::vector<std::vector<std::int64_t>> origins;
  for (const auto& e : *session.draft().record().LevelDataList) origins.push_back({e.PositionX, e.PositionY});
  return origins;
}

struct DragCase {
  const char* name;
  Cell from, to;
  bool taken;
  std::vector<std::vector<std::int64_t>> after;  // the pieces' origins once let go
  const char* message;
};

class StudioDrag : public ::testing::TestWithParam<DragCase> {};

// Two single items tapped onto the bottom row, at 1,0 and 4,0.
TEST_P(StudioDrag, FollowsTheFingerAndMovesOnlyWhenLetGo) {
  const DragCase& k = GetParam();
  StudioOnScreen studio;
  ASSERT_TRUE(studio.session().draft().ChooseTemplate(1));
  for (const Cell at : {Cell{1, 0}, Cell{4, 0}}) {
    studio.Down(at);
    studio.Up();
  }
  const auto before = Origins(studio.session());
  ASSERT_EQ(before, (std::vector<std::vector<std::int64_t>>{{1, 0}, {4, 0}}));

  studio.Down(k.from);
  EXPECT_EQ(studio.Named(kDragGhostName), nullptr) << "a press alone lifts nothing";
  studio.SlideTo(k.from, k.to);
  engine::GameObject* ghost = studio.Named(kDragGhostName);
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->position().x, static_cast<float>(k.to.c));
  EXPECT_EQ(ghost->position().y, static_cast<float>(k.to.r));
  EXPECT_EQ(studio.DropCells(), std::vector<engine::Color>{k.taken ? kDropAccepted : kDropRefused});
  EXPECT_EQ(Origins(studio.session()), before) << "nothing moves while the finger is down";

  studio.Up();
  EXPECT_EQ(studio.Named(kDragGhostName), nullptr);
  EXPECT_EQ(Origins(studio.session()), k.after);
  EXPECT_EQ(studio.Message(), k.message);
  EXPECT_EQ(studio.session().draft().undoSteps(), k.taken ? 3u : 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, StudioDrag,
    ::testing::Values(DragCase{"OntoAFreeCell", {1, 0}, {2, 3}, true, {{2, 3}, {4, 0}}, ""},
                      DragCase{"OntoAnotherPiece",
                               {4, 0},
                               {1, 0},
                               false,
                               {{1, 0}, {4, 0}},
                               "Move to 1,0 refused: Cell 1,0 already holds a piece"},
                      DragCase{"OffTheBoard",
                               {4, 0},
                               {7, 0},
                               false,
                               {{1, 0}, {4, 0}},
                               "Move to 7,0 refused: Item at 7,0 is outside the 7x10 board and its two entry rows"}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.name; });

TEST(StudioButtons, UndoAndRedoWalkADragBackAndForth) {
  StudioOnScreen studio;
  ASSERT_TRUE(studio.session().draft().ChooseTemplate(1));
  studio.Down({1, 0});
  studio.Up();
  studio.Drag({1, 0}, {3, 2});
  using Origins_ = std::vector<std::vector<std::int64_t>>;
  ASSERT_EQ(Origins(studio.session()), (Origins_{{3, 2}}));

  struct Step {
    const char* button;
    Origins_ pieces;
    const char* message;
  };
  const Step steps[] = {
      {"StudioUndo", {{1, 0}}, ""}, {"StudioUndo", {}, ""},       {"StudioUndo", {}, "Nothing to undo"},
      {"StudioRedo", {{1, 0}}, ""}, {"StudioRedo", {{3, 2}}, ""}, {"StudioRedo", {{3, 2}}, "Nothing to redo"},
  };
  for (const Step& step : steps) {
    studio.TapButton(step.button);
    EXPECT_EQ(Origins(studio.session()), step.pieces) << step.button;
    EXPECT_EQ(studio.Message(), step.message) << step.button;
  }
}

// Measure plays the draft as the stored level of the studio's number plays
// (its templates, prices and boosters): the panel shows the measure of that
// level's setup with the draft on its board. A draft the level cannot be
// played as (the tutorial's number with too few pieces) is refused in the
// studio's words and measures nothing.
TEST(StudioButtons, MeasureShowsTheDraftsNumbersOrSaysWhyNot) {
  struct Case {
    const char* name;
    int level;
    bool measured;
    const char* message;  // how the message line begins
  };
  const Case cases[] = {
      {"a level after the tutorial", 2, true, "Measuring the level as level 2"},
      {"the tutorial with one piece", 1, false, "Measure refused: Level 1 is the tutorial, which needs at least"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudioOnScreen studio(BLOCKFUZE_DEFAULT_ASSETS);
    StudioSession& session = studio.session();
    session.measureSettings = {.games = 3, .seed = 7, .threads = 1};
    ASSERT_TRUE(session.draft().ChooseTemplate(0));
    ASSERT_TRUE(session.draft().Place(0, 1)) << session.draft().refusal();
    ASSERT_TRUE(session.SetLevel(c.level));
    studio.TapButton("StudioMeasure");
    EXPECT_EQ(studio.Message().rfind(c.message, 0), 0u) << studio.Message();

    auto* panel = studio.world().FindFirstObjectOfType<blockfuze::app::studio::MeasurePanel>(true);
    ASSERT_NE(panel, nullptr);
    for (int frame = 0; frame < 100'000 && panel->measuring(); ++frame) studio.Frames(1);
    ASSERT_FALSE(panel->measuring());
    EXPECT_EQ(panel->gameObject().activeInHierarchy(), c.measured) << "the panel shows only a measure";
    if (!c.measured) {
      EXPECT_FALSE(panel->result().has_value());
      continue;
    }
    blockfuze::app::bot::BotSettings stored;
    stored.storedLevel = c.level;
    stored.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
    stored.dataFolder = BLOCKFUZE_DEFAULT_ASSETS;
    blockfuze::app::bot::LevelForModel read = blockfuze::app::bot::ReadLevel(stored);
    ASSERT_FALSE(read.levelFile.empty());
    read.setup.level = session.draft().record();
    ASSERT_TRUE(panel->result().has_value());
    EXPECT_EQ(*panel->result(), blockfuze::app::bot::MeasureLevel(read.setup, session.measureSettings));
  }
}

}  // namespace
