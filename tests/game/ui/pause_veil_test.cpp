// The veil over the game while the hidden app's pause lasts, on the real game
// scene and the fixed-step clock: it shows for that pause only, scaled time
// stands still under it, and the press that ends it reaches neither a button
// nor a piece under it.
#include "game/ui/pause_veil.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/turn/turn_fixture.h"
#include "game/ui/app_pause.h"
#include "game/ui/toggle_settings.h"

namespace turn_test {
namespace {

class PauseVeilTest : public TurnTest {
 protected:
  void Begin() {
    LevelSpec level;
    level.pieces = {Single(0, 0, 1), Single(0, 1, 2), Single(3, 0, 3)};
    Play(level);
  }
  // As the social SDK's hide-app callback would.
  AppPause& Pause() { return AppPause::Ensure(rt().world()); }
  PauseVeil& Veil() { return *rt().world().FindFirstObjectOfType<PauseVeil>(); }
  ToggleSettings& Settings() { return *rt().world().FindFirstObjectOfType<ToggleSettings>(true); }
  bool SettingsOpen() { return Settings().SettingsPanel->activeInHierarchy(); }
  // The press ends the pause, and nothing else; the same press without the
  // veil opens the settings or moves the piece.
  void ExpectThePressOnlyResumes(const std::function<void()>& press) {
    Begin();
    DraggableItem* piece = h.ItemAt(0, 0);
    ASSERT_NE(piece, nullptr);
    Pause().AppShown(false);
    h.Frames(1);
    ASSERT_TRUE(Veil().shown());
    press();
    EXPECT_FALSE(Veil().shown());
    EXPECT_FALSE(Pause().paused());
    EXPECT_EQ(rt().time().timeScale, 1);
    EXPECT_FALSE(SettingsOpen());
    h.Frames(30);
    EXPECT_EQ(h.ItemAt(0, 0), piece) << "the piece stayed where it was";
    EXPECT_EQ(ui().MoveCounter(), 20);
    press();
    h.Frames(30);
    EXPECT_TRUE(SettingsOpen() || h.ItemAt(0, 0) != piece) << "the press without the veil is taken";
  }
  // A finger pressed and lifted at the centre of a button, as a player's.
  void PressAt(const engine::Button& button) {
    const engine::Rect r = button.gameObject().GetComponent<engine::UIRect>()->ScreenRect();
    rt().input().Press(0, {r.x + r.w / 2, r.y + r.h / 2});
    h.Frames(1);
    rt().input().Release(0);
    h.Frames(1);
  }
};

TEST_F(PauseVeilTest, ScaledTimeStandsStillUnderTheVeilUntilTheAppIsShown) {
  Begin();
  EXPECT_FALSE(Veil().shown());
  Pause().AppShown(false);
  h.Frames(1);
  EXPECT_TRUE(Veil().shown());
  const double time = rt().time().time;
  const double unscaled = rt().time().unscaledTime;
  h.Frames(120);
  EXPECT_EQ(rt().time().time, time);
  EXPECT_GT(rt().time().unscaledTime, unscaled);
  EXPECT_TRUE(Veil().shown());
  Pause().AppShown(true);
  h.Frames(1);
  EXPECT_FALSE(Veil().shown());
  EXPECT_EQ(rt().time().timeScale, 1);
  EXPECT_GT(rt().time().time, time);
}

TEST_F(PauseVeilTest, ThePressOnTheSettingsButtonUnderTheVeilOnlyResumes) {
  ExpectThePressOnlyResumes([this] { PressAt(*Settings().SettingsButton); });
}

TEST_F(PauseVeilTest, TheSlideOfAPieceUnderTheVeilOnlyResumes) {
  ExpectThePressOnlyResumes([this] {
    h.Down(0, 0);
    h.MoveTo(2);
    h.Up();
  });
}

TEST_F(PauseVeilTest, EndingThePauseWhileTheSettingsPanelIsOpenKeepsThePanelsPause) {
  Begin();
  h.Press(Settings().SettingsButton.get());
  ASSERT_TRUE(SettingsOpen());
  Pause().AppShown(false);
  h.Frames(1);
  ASSERT_TRUE(Veil().shown());
  PressAt(*Settings().CloseSettingsButton);
  EXPECT_FALSE(Veil().shown());
  EXPECT_TRUE(SettingsOpen()) << "the press only resumed";
  const double time = rt().time().time;
  h.Frames(30);
  EXPECT_EQ(rt().time().timeScale, 0);
  EXPECT_EQ(rt().time().time, time);
  PressAt(*Settings().CloseSettingsButton);
  EXPECT_FALSE(SettingsOpen());
  EXPECT_EQ(rt().time().timeScale, 1);
}

}  // namespace
}  // namespace turn_test
