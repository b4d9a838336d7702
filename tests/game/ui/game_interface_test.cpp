// The game scene's interface as built: what starts hidden, what catches
// touches, the names scripts find the buttons by, and the row of goal slots.
#include "game/ui/game_interface.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/ui/ui_rect.h"
#include "game/support/shipped_assets.h"
#include "game/ui/centred_row_layout.h"
#include "game/ui/sound_manager.h"

namespace {

// Each test gets a fresh fixture, so every interface is built into a world of its own and nothing
// carries over between tests.
class InterfaceTest : public ::testing::Test {
 protected:
  // Declared before world, which is a reference into it: members are initialised in order, so
  // swapping the two would bind world to a runtime not yet constructed.
  engine::Runtime rt{blockfuze::testing::ShippedAssets(), nullptr, nullptr};
  engine::World& world = rt.world();
};

// True only if the object and all its ancestors are active; a null pointer counts as not shown.
bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

TEST_F(InterfaceTest, OnlyTheHudIsShownAtFirst) {
  const GameInterface ui = BuildGameInterface(world);
  EXPECT_TRUE(Shown(ui.LevelText->gameObject().parent()));
  EXPECT_TRUE(Shown(&ui.MoveCounterText->gameObject()));
  EXPECT_TRUE(Shown(&ui.TotalCoinText->gameObject()));
  // These sizes are asserted, not just expected, because the loop below indexes the lists up to
  // kGoalSlotCount and a shorter one would be read past its end.
  ASSERT_EQ(ui.GoalImages.size(), static_cast<std::size_t>(kGoalSlotCount));
  ASSERT_EQ(ui.GoalTexts.size(), ui.GoalImages.size());
  ASSERT_EQ(ui._checkGoalsImageList.size(), ui.GoalImages.size());
  ASSERT_EQ(ui._thunderSelectionButtons.size(), ui.GoalImages.size());
  for (int i = 0; i < kGoalSlotCount; ++i) {
    // activeSelf reads the object's own switch, so a slot that is hidden merely because its parent
    // is hidden would not pass.
    EXPECT_FALSE(ui.GoalImages[i]->gameObject().activeSelf());  // shown by the level's goals
    EXPECT_FALSE(ui._checkGoalsImageList[i]->activeSelf());
    EXPECT_FALSE(ui._thunderSelectionButtons[i]->gameObject().activeSelf());
  }
  // Here it is enough that a panel is not visible, whether it is switched off itself or sits under
  // something that is.
  for (const auto* panel : {ui._successPanel.get(), ui._moveCountFailPanel.get(), ui._boardFullFailPanel.get(),
                            ui.ThunderPanel.get(), ui.ThunderPanelBg.get(), ui._firstTutorialBG.get(),
                            ui._secondTutorialBG.get(), ui._thirdTutorialBG.get(), ui._fourthTutorialBG.get()})
    EXPECT_FALSE(Shown(panel)) << panel->name();
  EXPECT_FALSE(Shown(&ui.Deneme->gameObject()));
  EXPECT_TRUE(ui._levelErrorText->text.empty());
}

TEST_F(InterfaceTest, TheExportButtonShowsInLevelMakerMode) {
  const GameInterface ui = BuildGameInterface(world, {.levelMaker = true});
  EXPECT_TRUE(Shown(&ui.Deneme->gameObject()));
  EXPECT_TRUE(ui.levelMaker);
}

TEST_F(InterfaceTest, DialogsCatchTouchesAndTutorialBannersLetThemThrough) {
  const GameInterface ui = BuildGameInterface(world);
  for (const auto* dialog :
       {ui._successPanel.get(), ui._moveCountFailPanel.get(), ui._boardFullFailPanel.get(), ui.ThunderPanelBg.get()})
    EXPECT_TRUE(dialog->GetComponent<engine::Image>()->blocksTouches) << dialog->name();
  // The banners start hidden, so the search is passed true to take in inactive objects. Every
  // image below a banner is checked, since a single blocking one would catch the touch.
  for (const auto* banner :
       {ui._firstTutorialBG.get(), ui._secondTutorialBG.get(), ui._thirdTutorialBG.get(), ui._fourthTutorialBG.get()})
    for (const auto* image : banner->GetComponentsInChildren<engine::Image>(true))
      EXPECT_FALSE(image->blocksTouches) << banner->name();
}

// An element of a list carries its index in the name, as in "_thunderSelectionButtons[3]".
TEST_F(InterfaceTest, ButtonsAreFoundByTheNameOfTheirField) {
  const GameInterface ui = BuildGameInterface(world);
  const struct {
    const char* name;
    engine::Button* button;
  } cases[] = {
      {"_nextLevelButton", ui._nextLevelButton.get()},
      {"_restartButton_MoveCount", ui._restartButton_MoveCount.get()},
      {"_extraMoveCountButton", ui._extraMoveCountButton.get()},
      {"_restartButton_BoardFull", ui._restartButton_BoardFull.get()},
      {"_explodeLastRows", ui._explodeLastRows.get()},
      {"_closeThunderBoosterPanel", ui._closeThunderBoosterPanel.get()},
      {"_thunderSelectionButtons[3]", ui._thunderSelectionButtons[3].get()},
      {"Deneme", ui.Deneme.get()},
      {"SettingsButton", ui.SettingsButton.get()},
  };
  // The whole world is walked, without stopping at the first match, so that duplicates are counted
  // too.
  for (const auto& c : cases) {
    int named = 0;
    for (const engine::GameObject* o : world.Objects())
      if (o->name() == c.name) {
        ++named;
        EXPECT_EQ(o->GetComponent<engine::Button>(), c.button) << c.name;
      }
    // Exactly one: with none, the button comparison above never ran, and with two, a lookup by
    // name would be ambiguous.
    EXPECT_EQ(named, 1) << c.name;
  }
}

TEST_F(InterfaceTest, TheSoundManagerPlaysThroughTheSceneSourcesAndTheMusicLoops) {
  const GameInterface ui = BuildGameInterface(world);
  ASSERT_TRUE(ui.soundManager);
  EXPECT_EQ(ui.soundManager->_audioSource.get(), ui.effectsSource.get());
  EXPECT_EQ(ui.soundManager->_goalSource.get(), ui.goalSource.get());
  EXPECT_EQ(ui.soundManager->_audioClips.size(), static_cast<std::size_t>(kSoundTypeCount));
  // The wiring above holds as soon as the interface is built; the music is checked after one frame
  // has run.
  rt.StepFrames(1);
  EXPECT_TRUE(ui.musicSource->isPlaying());
  EXPECT_TRUE(ui.musicSource->loop());
}

TEST_F(InterfaceTest, ARowLaysOutItsShownChildrenCentredInOrder) {
  engine::GameObject& row = world.CreateObject("row");
  auto& layout = row.AddComponent<CentredRowLayout>();
  layout.spacing = 10;
  engine::UIRect* rects[3];
  for (int i = 0; i < 3; ++i) {
    rects[i] = &world.CreateObject("child", &row).AddComponent<engine::UIRect>();
    rects[i]->sizeDelta = {100, 50};
  }
  rects[1]->gameObject().SetActive(false);
  layout.Arrange();
  // Two shown children take 100 + 10 + 100 = 210, so the row starts at -105 and the first centre
  // is at -55. The hidden middle child leaves no gap.
  EXPECT_FLOAT_EQ(rects[0]->anchoredPosition.x, -55);
  EXPECT_FLOAT_EQ(rects[2]->anchoredPosition.x, 55);
  rects[1]->gameObject().SetActive(true);
  layout.Arrange();
  // With all three shown the width is 320, the row starts at -160, and the centres fall 110 apart:
  // -110, 0 and 110.
  EXPECT_FLOAT_EQ(rects[0]->anchoredPosition.x, -110);
  EXPECT_FLOAT_EQ(rects[1]->anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(rects[2]->anchoredPosition.x, 110);
}

}  // namespace
