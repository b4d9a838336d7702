// The settings panel's Restart and Home in a level, on the real scene with
// the fixed-step clock: while a turn is under way each is refused (it shakes
// and plays the refusal, and the board, the moves and the screens stay as
// they are); once the board is quiet each acts.
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "game/turn/turn_fixture.h"
#include "game/ui/home_screen_manager.h"
#include "game/ui/sound_types.h"
#include "game/ui/toggle_settings.h"
#include "game/ui/ui_manager.h"

namespace turn_test {
namespace {

// Nine columns: a blue pair and a single blue two columns off that completes
// it; a green column keeps the board from feeding.
LevelSpec OneClear() {
  LevelSpec level;
  level.width = 9;
  level.height = 3;
  level.goals = {50, 0, 0, 0, 0};
  level.pieces = {Piece{2, 0, 0, {0, 0}}, Single(3, 0, 0), Single(4, 0, 2), Single(4, 1, 3), Single(4, 2, 4)};
  return level;
}

struct Way {
  const char* name;
  engine::Handle<engine::Button> ToggleSettings::*button;
  bool homeAfter;
};

class LevelRowGate : public TurnTest, public ::testing::WithParamInterface<Way> {
 protected:
  ToggleSettings& Settings() { return *rt().world().FindFirstObjectOfType<ToggleSettings>(); }
  bool HomeShown() {
    const engine::GameObject* home = Settings().HomeScreenPanel.get();
    return home && home->activeSelf();
  }
};

TEST_P(LevelRowGate, IsRefusedWhileATurnIsUnderWayAndActsOnceTheBoardIsQuiet) {
  Play(OneClear());
  const int moves = ui().MoveCounter();
  DragAndRelease(3, 0, 2);
  ASSERT_FALSE(Quiet()) << "the clear's turn is under way";
  h.Press(Settings().SettingsButton.get());
  ClearFeedback();
  h.Press((Settings().*GetParam().button).get());
  EXPECT_EQ(Sounds(SoundTypes::Refuse), 1);
  EXPECT_TRUE(Settings().SettingsPanel->activeSelf()) << "the panel stays open";
  EXPECT_FALSE(HomeShown());

  h.Press(Settings().CloseSettingsButton.get());
  ASSERT_TRUE(h.Settle());
  ASSERT_EQ(ui().MoveCounter(), moves - 1);
  h.Press(Settings().SettingsButton.get());
  ClearFeedback();
  h.Press((Settings().*GetParam().button).get());
  h.Frames(2);
  EXPECT_EQ(Sounds(SoundTypes::Refuse), 0);
  EXPECT_EQ(Sounds(SoundTypes::ButtonClick), 1);
  EXPECT_FALSE(Settings().SettingsPanel->activeSelf());
  EXPECT_EQ(HomeShown(), GetParam().homeAfter);
  if (!GetParam().homeAfter) {
    EXPECT_EQ(ui().MoveCounter(), moves) << "the level starts again";
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, LevelRowGate,
                         ::testing::Values(Way{"Restart", &ToggleSettings::RestartButton, false},
                                           Way{"Home", &ToggleSettings::HomeButton, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace turn_test
