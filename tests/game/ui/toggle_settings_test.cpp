// The settings panel on the real game scene: the switches at start and when
// pressed, the vibration row, the pause while the panel is open, and the
// interstitial request of each opening.
#include "game/ui/toggle_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/services/app_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/tarn_google_ads_controller.h"
#include "game/turn/turn_fixture.h"

namespace turn_test {
namespace {

using engine::Button;
using engine::Handle;
using zu::tarn::plugins::googleads::TarnGoogleAdsController;

// One switch of the panel: its key, its two faces and what it controls.
struct SwitchCase {
  const char* key;
  Handle<Button> ToggleSettings::*closeFace;  // shown while the feature is off
  Handle<Button> ToggleSettings::*openFace;   // shown while it is on
  bool (*featureOff)(ToggleSettings&, engine::Runtime&);
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.key; }

bool SoundOff(ToggleSettings& s, engine::Runtime&) {
  // The goal-met sound has a source of its own and goes quiet with the rest.
  EXPECT_EQ(s.soundSource->mute(), s.goalSoundSource->mute());
  return s.soundSource->mute();
}
bool MusicOff(ToggleSettings& s, engine::Runtime&) { return s.musicSource->mute(); }
bool HapticOff(ToggleSettings&, engine::Runtime& rt) { return !rt.haptics().enabled(); }
bool JoystickOff(ToggleSettings& s, engine::Runtime&) {
  EXPECT_EQ(s.JostickIn->color.a, s.JostickOut->color.a);
  return s.JostickIn->color.a == 0;
}

const SwitchCase kSwitches[] = {
    {"Sound", &ToggleSettings::CloseSoundButton, &ToggleSettings::OpenSoundButton, SoundOff},
    {"Music", &ToggleSettings::CloseMusicButton, &ToggleSettings::OpenMusicButton, MusicOff},
    {"Haptic", &ToggleSettings::CloseHapticButton, &ToggleSettings::OpenHapticButton, HapticOff},
    {"Joystick", &ToggleSettings::CloseJoysticButton, &ToggleSettings::OpenJoysticButton, JoystickOff},
};

class SettingsTest : public TurnTest {
 protected:
  void TearDown() override { ToggleSettings::ForgetSupportVibration(); }

  void Begin() {
    h.SetVibration(true);
    LevelSpec level;
    level.pieces = {Single(0, 0, 1), Single(0, 1, 2), Single(3, 0, 3)};
    Play(level);
  }
  ToggleSettings& settings() { return *rt().world().FindFirstObjectOfType<ToggleSettings>(true); }
  // Within the panel, whether it is open or not.
  static bool Shown(const Handle<Button>& button) { return button && button->gameObject().activeSelf(); }
  bool PanelOpen() { return settings().SettingsPanel->activeInHierarchy(); }
  int InterstitialRequests() {
    return static_cast<int>(TarnGoogleAdsController::Instance(rt().world())->TakeReceived().size());
  }
};

class SwitchTest : public SettingsTest, public ::testing::WithParamInterface<SwitchCase> {
 protected:
  void ExpectState(bool off) {
    const SwitchCase& c = GetParam();
    EXPECT_EQ(c.featureOff(settings(), rt()), off);
    EXPECT_EQ(Shown(settings().*c.closeFace), off);
    EXPECT_EQ(Shown(settings().*c.openFace), !off);
  }
};

TEST_P(SwitchTest, WithNothingStoredTheFeatureIsOn) {
  Begin();
  ExpectState(false);
}

TEST_P(SwitchTest, AStoredOneIsRestoredAtStart) {
  h.SetPref(GetParam().key, 1);
  Begin();
  ExpectState(true);
}

TEST_P(SwitchTest, EachFaceStoresTheKeyAppliesItAndGivesWayToTheOther) {
  const SwitchCase& c = GetParam();
  Begin();
  settings().OpenSettings();
  h.Press((settings().*c.openFace).get());
  EXPECT_EQ(rt().prefs().GetInt(c.key), 1);
  ExpectState(true);
  h.Press((settings().*c.closeFace).get());
  EXPECT_EQ(rt().prefs().GetInt(c.key), 0);
  ExpectState(false);
}

INSTANTIATE_TEST_SUITE_P(Settings, SwitchTest, ::testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(SettingsTest, ShowsTheAppVersion) {
  Begin();
  EXPECT_EQ(settings().versionNumber->text, "V." + engine::AppInfo::Version(settings().services()));
}

TEST_F(SettingsTest, TheVibrationRowShowsOnlyOnADeviceThatCanVibrateAndTheStoredValueAppliesEither) {
  for (const bool canVibrate : {true, false}) {
    SCOPED_TRACE(canVibrate ? "can vibrate" : "cannot vibrate");
    ToggleSettings::ForgetSupportVibration();  // another device
    blockfuze::testing::GameHarness game;
    LevelSpec level;
    level.pieces = {Single(0, 0, 1)};
    game.WriteLevelFile("LevelData_0001", LevelJson(level));
    game.SetPref("Level", 2);
    game.SetPref("Tutorial", 5);
    game.SetVibration(canVibrate);
    game.SetPref("Haptic", 1);
    game.Start();
    auto& s = *game.runtime().world().FindFirstObjectOfType<ToggleSettings>(true);
    EXPECT_EQ(s._hapticObj->activeSelf(), canVibrate);
    EXPECT_FALSE(game.runtime().haptics().enabled());
  }
}

TEST_F(SettingsTest, TheOpenPanelKeepsTheGameStillWhenTheAppComesBackFromTheBackground) {
  Begin();
  settings().OpenSettings();
  rt().time().timeScale = 1;  // what the platform's app-shown report does
  h.Frames(1);
  EXPECT_EQ(rt().time().timeScale, 0);
  settings().CloseSettings();
  h.Frames(1);
  EXPECT_EQ(rt().time().timeScale, 1);
}

TEST_F(SettingsTest, EscapeOpensThePanelAndClosesItAgain) {
  Begin();
  InterstitialRequests();
  for (const bool open : {true, false}) {
    rt().input().PressKey(engine::Key::Escape);
    h.Frames(1);
    EXPECT_EQ(PanelOpen(), open);
    EXPECT_EQ(rt().time().timeScale, open ? 0 : 1);
  }
  EXPECT_EQ(InterstitialRequests(), 1);
}

TEST_F(SettingsTest, EveryOpeningPausesTheGameAndAsksForOneInterstitial) {
  Begin();
  InterstitialRequests();
  for (int opening = 0; opening < 2; ++opening) {
    settings().OpenSettings();
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(rt().time().timeScale, 0);
    EXPECT_EQ(InterstitialRequests(), 1);
    h.Press(settings().CloseSettingsButton.get());
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(rt().time().timeScale, 1);
    EXPECT_EQ(InterstitialRequests(), 0);  // closing asks for nothing
  }
}

TEST_F(SettingsTest, WhileOpenAFallingPieceStandsStillAndTheTurnsDelaysGoOn) {
  // Three blue in a row clear under the orange single at (1, 1), which then
  // falls in the turn's last pass; two stacks keep the board over 10 % full.
  LevelSpec level;
  level.pieces = {Single(0, 0, 0), Single(1, 0, 0), Single(3, 0, 0), Single(1, 1, 1)};
  for (int r = 0; r < 5; ++r) level.pieces.insert(level.pieces.end(), {Patterned(5, r), Patterned(6, r)});
  Play(level);
  DraggableItemContainer* piece = ContainerAt(1, 1);
  DragAndRelease(3, 0, 2);
  float y = 1;
  for (int frame = 0; frame < 120 && !(y < 0.9f); ++frame) {
    h.Frames(1);
    y = piece->gameObject().position().y;
  }
  ASSERT_LT(y, 0.9f);
  ASSERT_GT(y, 0.f) << "the fall should be under way";
  settings().OpenSettings();
  h.Seconds(2);
  EXPECT_FLOAT_EQ(piece->gameObject().position().y, y);  // frozen mid-fall
  // The turn went on on unscaled time: its clear was counted and it ended.
  EXPECT_EQ(ui().MoveCounter(), 19);
  EXPECT_EQ(ContainerAt(1, 0), piece);  // registered where it lands
  EXPECT_TRUE(grid().touchEnabled());
  EXPECT_EQ(rt().tweens().PendingDelayedCalls(), 0);
  settings().CloseSettings();
  h.Seconds(0.2);
  EXPECT_FLOAT_EQ(piece->gameObject().position().y, 0);
}

TEST_F(SettingsTest, AWinWhileThePanelIsOpenStillOpensTheSuccessPanelOnTime) {
  LevelSpec level;
  level.goals = {3, 0, 0, 0, 0};
  level.pieces = {Piece{2, 0, 0, {0, 0}}, Single(3, 0, 0), Single(4, 0, 2)};
  Play(level);
  DragAndRelease(3, 0, 2);
  settings().OpenSettings();
  h.Seconds(3);
  EXPECT_TRUE(grid().IsLevelEnd());
  EXPECT_TRUE(ui()._successPanel->activeInHierarchy());
  EXPECT_EQ(rt().time().timeScale, 0);
}

}  // namespace
}  // namespace turn_test
