// The sounds of the hammer and of panels opening, on the real game scene:
// played through the sound manager on the effects source, once per blow or
// opening, and silenced (still played, muted) by the sound switch.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "game/boosters/booster_fixture.h"
#include "game/ui/toggle_settings.h"

namespace booster_test {
namespace {

class PanelSounds : public BoosterTest {
 protected:
  ToggleSettings& settings() { return *rt().world().FindFirstObjectOfType<ToggleSettings>(true); }
  // The plays of one sound type: whether each was muted, in order.
  std::vector<bool> Plays(SoundTypes type) {
    std::vector<bool> muted;
    for (const auto& record : rt().audio().records()) {
      if (SoundTypeOfClip(record.clip) != type) continue;
      EXPECT_EQ(record.source, "SoundEffects") << "through the effects source";
      muted.push_back(record.muted);
    }
    return muted;
  }
};

LevelSpec TwoRows() {
  LevelSpec level;
  level.width = 4;
  level.height = 3;
  level.pieces = {Piece{turn_test::kI3, 1, 1, {0, 1, 2}}, Single(2, 0, 3)};
  return level;
}

TEST_F(PanelSounds, TheHammerSoundsOnceAsItStrikes) {
  Begin(TwoRows(), {.coins = 100});
  PressBooster(kHammer);
  EXPECT_EQ(Plays(SoundTypes::Hammer), std::vector<bool>{false});
  ASSERT_TRUE(h.Settle());
  EXPECT_EQ(Plays(SoundTypes::Hammer).size(), 1u) << "the pieces falling apart make no second blow";
}

TEST_F(PanelSounds, AHammerThatCannotBeBoughtDoesNotStrike) {
  Begin(TwoRows(), {.coins = 99});
  PressBooster(kHammer);
  EXPECT_TRUE(Plays(SoundTypes::Hammer).empty());
  EXPECT_EQ(Coins(), 99);
}

TEST_F(PanelSounds, OpeningTheSettingsPanelSoundsAndClosingItDoesNot) {
  Begin(TwoRows(), {.coins = 0});
  h.Press(settings().SettingsButton.get());
  ASSERT_TRUE(settings().SettingsPanel->activeInHierarchy());
  EXPECT_EQ(Plays(SoundTypes::PanelOpen), std::vector<bool>{false});
  h.Press(settings().CloseSettingsButton.get());
  EXPECT_EQ(Plays(SoundTypes::PanelOpen).size(), 1u);
  // Escape opens it as well.
  rt().input().PressKey(engine::Key::Escape);
  h.Frames(1);
  ASSERT_TRUE(settings().SettingsPanel->activeInHierarchy());
  EXPECT_EQ(Plays(SoundTypes::PanelOpen).size(), 2u);
}

TEST_F(PanelSounds, TheLightningsColourChoiceSoundsAsItOpens) {
  Begin(TwoRows(), {.coins = 300});
  PressBooster(kLightning);
  ASSERT_TRUE(Shown(ui().ThunderPanel));
  EXPECT_EQ(Plays(SoundTypes::PanelOpen), std::vector<bool>{false});
}

TEST_F(PanelSounds, TheSoundSwitchMutesTheNewSoundsLikeTheOthers) {
  h.SetPref(ToggleSettings::kSoundKey, 1);  // stored as off
  Begin(TwoRows(), {.coins = 400});
  h.Press(settings().SettingsButton.get());
  h.Press(settings().CloseSettingsButton.get());
  PressBooster(kLightning);
  h.Press(grid()._closeThunderBoosterPanel.get());
  PressBooster(kHammer);
  EXPECT_EQ(Plays(SoundTypes::PanelOpen), (std::vector<bool>{true, true}));
  EXPECT_EQ(Plays(SoundTypes::Hammer), std::vector<bool>{true});
}

}  // namespace
}  // namespace booster_test
