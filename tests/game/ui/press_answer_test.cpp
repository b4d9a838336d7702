// How the game's buttons answer a finger: held down they sink, lifted over
// them they tick through the effects source before they act, and with the
// sound switched off the tick and the refusal are played muted like every
// other effect.
#include "game/ui/press_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/board/grid_manager.h"
#include "game/support/game_harness.h"
#include "game/turn/turn_fixture.h"
#include "game/ui/toggle_settings.h"

namespace {

using blockfuze::testing::GameHarness;

class PressAnswerTest : public ::testing::Test {
 protected:
  // Has to run first in each test: the level file and the preferences are in place before
  // StartInLevel reads them.
  void Begin(bool soundOff) {
    turn_test::LevelSpec level;
    level.pieces = {turn_test::Single(0, 0, 0), turn_test::Single(1, 0, 1)};
    game.WriteLevelFile("LevelData_0001", turn_test::LevelJson(level));
    game.SetPref("Level", 24);
    game.SetPref("Tutorial", 5);
    // No coins together with the three boosters marked as used leaves the hammer button unable to
    // act, which the refusal test asserts before pressing it.
    game.SetPref("TotalMoney", 0);
    for (const char* key : {"UseHammer", "UseShuffle", "UseThunder"}) game.SetPref(key, 1);
    // A stored 1 means the sound is off; without the key it is on.
    if (soundOff) game.SetPref("Sound", 1);
    game.StartInLevel();
    // Taking the records empties them, so sounds played while the level started are not mistaken
    // for the answer to the press.
    game.runtime().audio().TakeRecords();
  }
  engine::Vec2 Centre(const engine::Button& button) {
    // Measured at the input's own screen size, so the centre is in the coordinates Press expects:
    // a rect at x 100 and 40 wide gives 120.
    const engine::Rect r =
        button.gameObject().GetComponent<engine::UIRect>()->ScreenRect(game.runtime().input().screenSize());
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // A finger pressed on the button for a few frames, then lifted there.
  float ScaleWhileHeld(engine::Button& button) {
    game.runtime().input().Press(7, Centre(button));
    game.Frames(3);
    // Read while the finger is still down; after the release the button returns to full size and
    // the sinking could no longer be seen.
    const float held = button.gameObject().localScale().x;
    game.runtime().input().Release(7);
    game.Frames(2);
    return held;
  }
  std::vector<engine::AudioPlayRecord> Plays() { return game.runtime().audio().TakeRecords(); }

  GameHarness game;
};

TEST_F(PressAnswerTest, AHeldButtonSinksAndTicksBeforeItActs) {
  Begin(false);
  engine::Button* gear = game.runtime().world().FindFirstObjectOfType<ToggleSettings>()->SettingsButton.get();
  ASSERT_NE(gear, nullptr);
  EXPECT_LT(ScaleWhileHeld(*gear), 1.f);
  EXPECT_FLOAT_EQ(gear->gameObject().localScale().x, 1.f) << "back up once lifted";
  // Taken once, as a second call would find nothing. Only the front record is checked, because the
  // tick must precede whatever the button's action plays.
  const auto plays = Plays();
  ASSERT_FALSE(plays.empty());
  EXPECT_EQ(plays.front().clip, "button_click");
  EXPECT_EQ(plays.front().source, "SoundEffects");
  EXPECT_FALSE(plays.front().muted);
  EXPECT_TRUE(game.runtime().world().FindFirstObjectOfType<ToggleSettings>()->SettingsPanel->activeSelf())
      << "and it acted";
}

TEST_F(PressAnswerTest, AButtonThatCannotActDoesNotSinkAndItsRefusalIsMutedWithTheSound) {
  Begin(true);
  engine::Button* hammer = game.grid()._hammerBoosterButton.get();
  ASSERT_FALSE(hammer->CanClick()) << "used, and no coins";
  EXPECT_FLOAT_EQ(ScaleWhileHeld(*hammer), 1.f);
  const auto plays = Plays();
  // Exactly one record means the refusal replaces the click's tick instead of joining it.
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "refuse");
  EXPECT_EQ(plays[0].source, "SoundEffects");
  EXPECT_TRUE(plays[0].muted) << "the sound switch is off";
  // The shake is still running here, two frames after the release.
  EXPECT_TRUE(hammer->gameObject().GetComponent<PressAnswer>()->shaking());
}

}  // namespace
