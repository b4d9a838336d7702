// Input in a level's first frames, on the real game scene: a drag or a
// booster (hammer, shuffle, lightning with a colour) at every frame from 0 to
// 10 after Play, a restart, a restart from the lost level's panel and the next
// level. The containers register their items 0.02 s after they start; until
// then the board is not final, and an input is refused as while the board
// settles. Whatever the frame, the board stays sound: no two items on one
// cell, every tile agreeing with the items.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/script/state_line.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/runtime/runtime.h"
#include "engine/services/sdk_screen.h"
#include "engine/ui/button.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/state/game_model.h"
#include "game/support/game_harness.h"
#include "game/support/win_in_one_level.h"
#include "game/turn/turn_fixture.h"
#include "game/ui/home_screen_manager.h"
#include "game/ui/sound_clips.h"
#include "game/ui/ui_manager.h"

namespace {

using blockfuze::testing::GameHarness;
using blockfuze::testing::kWinInOne;
using turn_test::kI3;
using turn_test::kUpright2;
using turn_test::LevelJson;
using turn_test::LevelSpec;
using turn_test::Piece;
using turn_test::Single;

constexpr int kLastFrame = 10;
constexpr int kMostAdWaits = 60;  // the ad's close button comes after a countdown of seconds
constexpr double kAdWaitSeconds = 0.25;

enum class LevelStart { Play, Restart, RestartAfterLoss, NextLevel };
enum class Input { Drag, Hammer, Shuffle, Lightning };

// A level of one move that cannot be won: the single at (0, 0) is hemmed in
// once the board is built, and `spend` slides a piece into the free room.
struct FirstFramesLevel {
  const char* name;
  LevelSpec spec;
  int spendColumn, spendRow, spendTo;
};

std::vector<FirstFramesLevel> Levels() {
  LevelSpec row;
  row.width = 6;
  row.height = 6;
  row.moves = 1;
  row.pieces = {Single(0, 0, 0), Single(1, 0, 1), Single(2, 0, 2),
                Single(3, 0, 3), Single(4, 0, 0), Piece{kI3, 0, 1, {2, 3, 1}}};
  LevelSpec tower;
  tower.width = 5;
  tower.height = 7;
  tower.moves = 1;
  tower.pieces = {Single(0, 0, 0),
                  Single(1, 0, 1),
                  Single(2, 0, 0),
                  Single(3, 0, 1),
                  Piece{kUpright2, 4, 1, {2, 3}},
                  Piece{kI3, 0, 1, {3, 2, 3}},
                  Single(0, 2, 1),
                  Single(1, 2, 0)};
  return {{"Row", row, 4, 0, 5}, {"Tower", tower, 2, 1, 1}};
}

class FirstFrames : public ::testing::TestWithParam<std::tuple<LevelStart, Input>> {
 protected:
  // The level is stored level `level_`; the one before it is won by one slide.
  void Open(const FirstFramesLevel& level, int fileNumber) {
    level_ = &level;
    levelNumber_ = 23 + fileNumber;  // past the cycle's shift: file n is level 23 + n
    game().WriteLevelFile("LevelData_000" + std::to_string(fileNumber - 1), kWinInOne);
    game().WriteLevelFile("LevelData_000" + std::to_string(fileNumber), LevelJson(level.spec));
    for (const char* key : {"UseHammer", "UseShuffle", "UseThunder"}) game().SetPref(key, 1);
    game().SetPref("Tutorial", 5);
    game().SetPref("Level", levelNumber_);
    game().SetPref("TotalMoney", 100000);
    game().StartInLevel();
    ASSERT_TRUE(game().grid().touchEnabled());
    built_ = Board();
  }

  // The registered colours, what the input could change.
  engine::Json Board() { return blockfuze::app::script::GameState(game().runtime(), game().grid())["cells"]; }

  bool EveryContainerSetUp() {
    for (const auto& handle : game().grid().draggableItemContainers())
      if (const DraggableItemContainer* c = handle.get(); c && !c->IsSetUp()) return false;
    return true;
  }

  // Brings the level up by the given start, leaving the frame of the build
  // not yet run.
  void StartLevel(LevelStart start) {
    GridManager& grid = game().grid();
    ASSERT_TRUE(game().Settle());
    switch (start) {
      case LevelStart::Play: {
        auto* home = game().runtime().world().FindFirstObjectOfType<HomeScreenManager>(true);
        home->OpenHomeScreen();
        home->PlayButton->Press();
        break;
      }
      case LevelStart::Restart:
        grid.RestartLevel();
        break;
      case LevelStart::RestartAfterLoss:
        grid.RestartLevel();
        ASSERT_TRUE(game().Settle());
        game().Drag(level_->spendColumn, level_->spendRow, level_->spendTo);
        ASSERT_TRUE(game().Settle());
        ASSERT_TRUE(game().ui()._moveCountFailPanel->activeInHierarchy());
        grid._restartButton_MoveCount->Press();
        break;
      case LevelStart::NextLevel: {
        grid.gameModel().SetLevel(levelNumber_ - 1);
        grid.RestartLevel();
        ASSERT_TRUE(game().Settle());
        game().Drag(3, 0, 2);
        ASSERT_TRUE(game().Settle());
        ASSERT_TRUE(game().ui()._successPanel->activeInHierarchy());
        grid._nextLevelButton->Press();
        ASSERT_EQ(grid.gameModel().Level(), levelNumber_);
        CloseFullScreenAd();
        if (HasFatalFailure()) return;
        auto* home = game().runtime().world().FindFirstObjectOfType<HomeScreenManager>(true);
        home->PlayButton->Press();
        break;
      }
    }
  }

  // Once the interstitial's wait is over, the next level comes with a
  // full-screen ad over the whole screen; the player closes it when it lets
  // them, before anything else reaches the game.
  void CloseFullScreenAd() {
    engine::Runtime& rt = game().runtime();
    game().Frames(1);  // an ad the game shows opens on the next frame
    for (int i = 0; i < kMostAdWaits && rt.sdkScreen() != engine::SdkScreen::None; ++i) {
      if (engine::GameObject* close = rt.world().Find("AdClose"))
        if (auto* button = close->GetComponent<engine::Button>()) button->Press();
      game().Seconds(kAdWaitSeconds);
    }
    ASSERT_EQ(rt.sdkScreen(), engine::SdkScreen::None) << "the full-screen ad did not close";
  }

  void Play(Input input) {
    GridManager& grid = game().grid();
    switch (input) {
      case Input::Drag:
        // Hemmed in on the built board; on an empty one it would slide across.
        game().Down(0, 0);
        game().MoveTo(static_cast<float>(grid.width() - 1));
        game().Up();
        break;
      case Input::Hammer:
        game().Press(grid._hammerBoosterButton.get());
        break;
      case Input::Shuffle:
        game().Press(grid._shuffleButton.get());
        break;
      case Input::Lightning:
        grid._explodeBoosterButton->Press();
        game().Press(grid._thunderSelectionButtons[1].get());
        break;
    }
  }

  GameHarness& game() { return *game_; }
  int Refusals() {
    int n = 0;
    for (const auto& record : game().runtime().audio().records())
      if (SoundTypeOfClip(record.clip) == SoundTypes::Refuse) ++n;
    return n;
  }

  std::unique_ptr<GameHarness> game_;
  const FirstFramesLevel* level_ = nullptr;
  int levelNumber_ = 0;
  engine::Json built_;
};

TEST_P(FirstFrames, AnInputBeforeTheBoardIsFinalIsRefusedAndTheBoardStaysSound) {
  const auto [start, input] = GetParam();
  const std::vector<FirstFramesLevel> levels = Levels();
  for (std::size_t l = 0; l < levels.size(); ++l) {
    SCOPED_TRACE(levels[l].name);
    // One scene per level: the same start is played again for every frame.
    game_ = std::make_unique<GameHarness>();
    Open(levels[l], static_cast<int>(l) + 2);
    if (HasFatalFailure()) return;
    for (int frame = 0; frame <= kLastFrame; ++frame) {
      SCOPED_TRACE("input at frame " + std::to_string(frame));
      StartLevel(start);
      if (HasFatalFailure()) return;
      for (int f = 0; f < frame; ++f) {
        game().Frames(1);
        // Touch comes on only once every container has registered its items.
        ASSERT_TRUE(!game().grid().touchEnabled() || EveryContainerSetUp());
      }
      const bool refused = !game().grid().touchEnabled();
      EXPECT_TRUE(refused || frame > 0);  // the build's own frame is never final
      game().runtime().audio().TakeRecords();
      Play(input);
      // A refused booster answers as it does while the board settles.
      EXPECT_EQ(Refusals(), refused && input != Input::Drag ? 1 : 0);
      // A refused colour leaves the choice open, as a failed purchase does.
      game().ui().CloseThunderPanel();
      ASSERT_TRUE(game().Settle());
      EXPECT_EQ(game().Overlaps(), 0);
      EXPECT_EQ(game().DirtyMismatch(), 0);
      if (refused) {
        EXPECT_EQ(Board(), built_) << "the input changed the board before it was final";
      }
      EXPECT_EQ(game().grid().IsLevelEnd(), false);
    }
  }
}

std::string Name(const ::testing::TestParamInfo<std::tuple<LevelStart, Input>>& info) {
  const char* starts[] = {"Play", "Restart", "RestartAfterLoss", "NextLevel"};
  const char* inputs[] = {"Drag", "Hammer", "Shuffle", "Lightning"};
  return std::string(starts[static_cast<int>(std::get<0>(info.param))]) +
         inputs[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryStartAndInput, FirstFrames,
                         ::testing::Combine(::testing::Values(LevelStart::Play, LevelStart::Restart,
                                                              LevelStart::RestartAfterLoss, LevelStart::NextLevel),
                                            ::testing::Values(Input::Drag, Input::Hammer, Input::Shuffle,
                                                              Input::Lightning)),
                         Name);

}  // namespace
