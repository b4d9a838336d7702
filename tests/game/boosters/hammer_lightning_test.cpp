// The hammer and the lightning on the board: splits, the camera shake, the
// colour choice and its credit, and the lightning's first-use tutorial.
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/ui/ui_rect.h"
#include "game/boosters/booster_fixture.h"

namespace booster_test {
namespace {

float Tilt() {
  const engine::Vec3 e = engine::Camera::main(engine::Runtime::Current().world())->gameObject().localEulerAngles();
  return std::max({std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)});
}

TEST_F(BoosterTest, AFreeHammerOnSinglesShakesSplitsNothingAndStillSettles) {
  LevelSpec singles;
  singles.pieces = {Single(0, 0, 0), Single(2, 0, 1), Single(4, 0, 2)};
  // With 99 coins, under the price, an unused hammer can be pressed although there is nothing to
  // split. The balance must not change, since the first use is free.
  Begin(singles, {.coins = 99, .used = {0, 1, 1}});
  // Taken before the press, so the comparison covers the containers themselves and their order,
  // not just how many there are.
  std::vector<DraggableItemContainer*> before = Containers();
  PressBooster(kHammer);
  EXPECT_EQ(Coins(), 99);
  EXPECT_EQ(Pref(kHammer), 1);
  EXPECT_FALSE(grid().touchEnabled()) << "a settle pass runs";
  // A few frames into the shake, as the tilt must be seen while it runs. It has to be back at
  // exactly 0 once the board has settled.
  h.Frames(5);
  EXPECT_GT(Tilt(), 0.f) << "the camera shakes";
  EXPECT_EQ(Containers(), before) << "single items are left alone";
  ASSERT_TRUE(h.Settle());
  EXPECT_FLOAT_EQ(Tilt(), 0.f);
}

TEST_F(BoosterTest, TheHammerBreaksPiecesIntoSinglesThatFallAndMatch) {
  // A row of three resting on one single: broken up, its ends fall and its
  // middle stays. The board is full enough not to be fed.
  LevelSpec level;
  level.width = 4;
  level.height = 3;
  // The row covers (1, 1) to (3, 1) with the single under its middle at (2, 0). Split up, colour 0
  // drops to (1, 0) and colour 2 to (3, 0), while colour 1 stays at (2, 1).
  level.pieces = {Piece{turn_test::kI3, 1, 1, {0, 1, 2}}, Single(2, 0, 3)};
  Begin(level, {.coins = 0});
  ASSERT_EQ(Containers().size(), 2u);
  grid().gameModel().SetTotalMoney(100);
  // The coins were raised after the start, so a frame is needed before the hammer counts as
  // affordable.
  h.Frames(1);
  PressBooster(kHammer);
  EXPECT_EQ(Coins(), 0);
  ASSERT_TRUE(h.Settle());
  // Three singles from the broken row and the one below it.
  ASSERT_EQ(Containers().size(), 4u);
  for (DraggableItemContainer* c : Containers()) EXPECT_EQ(c->DraggableItems().size(), 1u);
  ASSERT_NE(h.ItemAt(1, 0), nullptr) << "the left end fell";
  EXPECT_EQ(h.ItemAt(1, 0)->ID, 0);
  ASSERT_NE(h.ItemAt(3, 0), nullptr) << "the right end fell";
  EXPECT_EQ(h.ItemAt(2, 1)->ID, 1);
  EXPECT_TRUE(BoardConsistent());
}

TEST_F(BoosterTest, TheLightningClearsEveryItemOfTheColourCreditingEach) {
  // Colour 0 three times in the bottom row; the row above holds no match
  // once it has fallen, and keeps the board too full to be fed.
  LevelSpec level;
  level.width = 6;
  level.height = 3;
  level.pieces = {Piece{turn_test::kI3, 0, 0, {0, 1, 0}}, Single(3, 0, 3), Single(4, 0, 0), Single(5, 0, 2)};
  // With colour 0 gone from columns 0, 2 and 4, the items above them fall. The bottom row becomes
  // 3, 1, 3, 3, 2, 2, and no colour stands more than two in a row.
  const int above[] = {3, 2, 3, 1, 2, 1};
  for (int x = 0; x < 6; ++x) level.pieces.push_back(Single(x, 1, above[x]));
  Begin(level, {.coins = 300});
  // Read before the lightning is used, so the check below measures the change and needs no fixed
  // goal.
  const int goal = ui().goalCounters()[0];
  PressBooster(kLightning);
  ASSERT_TRUE(Shown(ui().ThunderPanel));
  // Only colours present on the board are offered. Colours 0 to 3 are in the pieces above and
  // colour 4 is not.
  EXPECT_TRUE(grid()._thunderSelectionButtons[0]->gameObject().activeSelf());
  EXPECT_FALSE(grid()._thunderSelectionButtons[4]->gameObject().activeSelf()) << "not on the board";

  h.Press(grid()._thunderSelectionButtons[0].get());
  // The use costs 250 and each of the three cleared items pays one coin: 300 - 250 + 3 = 53.
  EXPECT_EQ(Coins(), 300 - 250 + 3);
  EXPECT_EQ(ui().goalCounters()[0], goal - 3);
  EXPECT_EQ(Sounds(SoundTypes::Match), 3) << "one per item, together";
  EXPECT_EQ(Haptics(engine::HapticPreset::MediumImpact), 3);
  EXPECT_EQ(Events(), std::vector<std::string>{"Click:Booster:Lightning:00024"});
  EXPECT_FALSE(Shown(ui().ThunderPanel));
  for (const auto& b : grid()._thunderSelectionButtons) EXPECT_FALSE(b->gameObject().activeSelf());
  EXPECT_EQ(h.ItemAt(0, 0), nullptr);
  EXPECT_EQ(h.ItemAt(2, 0), nullptr);
  EXPECT_EQ(h.ItemAt(4, 0), nullptr);

  ASSERT_TRUE(h.Settle());
  EXPECT_TRUE(BoardConsistent());
  for (DraggableItemContainer* c : Containers())
    for (const auto& item : c->DraggableItems()) EXPECT_NE(item->ID, 0);
  // The middle item lost both its neighbours to the lightning. It was already in the bottom row,
  // so it stays in its cell but now has a container to itself.
  ASSERT_NE(h.ItemAt(1, 0), nullptr) << "the middle of the broken piece stays";
  EXPECT_EQ(h.ItemAt(1, 0)->Parent->DraggableItems().size(), 1u) << "split off on its own";
}

// A colour pressed in the frame the choice opens, and refused (touch is off
// while the board settles), shakes back to where it stood when pressed; the
// next opening shows the board's colours laid out again, the refused one in
// its place, and only those.
TEST_F(BoosterTest, AColourRefusedAsTheChoiceOpensIsLaidOutAgainTheNextTime) {
  LevelSpec level;
  level.pieces = {Single(0, 0, 0), Single(2, 0, 1)};
  Begin(level, {.coins = 1000});
  TouchOff();
  BoosterButton(kLightning)->Press();
  h.Press(grid()._thunderSelectionButtons[0].get());
  ASSERT_EQ(Coins(), 1000) << "refused";
  h.Seconds(1);  // the shake is over
  h.Press(grid()._closeThunderBoosterPanel.get());
  ASSERT_FALSE(Shown(ui().ThunderPanel));
  grid()._touchInput->SetEnabled(true);

  PressBooster(kLightning);
  const auto& buttons = grid()._thunderSelectionButtons;
  const auto x = [&buttons](int c) {
    return buttons[static_cast<std::size_t>(c)]->gameObject().GetComponent<engine::UIRect>()->anchoredPosition.x;
  };
  EXPECT_TRUE(buttons[0]->gameObject().activeSelf());
  EXPECT_TRUE(buttons[1]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(x(0), -x(1)) << "the two shown colours side by side about the centre";
  EXPECT_LT(x(0), x(1));
  for (int c = 2; c < static_cast<int>(buttons.size()); ++c)
    EXPECT_FALSE(buttons[static_cast<std::size_t>(c)]->gameObject().activeSelf());
}

TEST_F(BoosterTest, AColourChosenWithoutEnoughCoinsLeavesTheChoiceOpen) {
  LevelSpec level;
  level.pieces = {Single(0, 0, 0), Single(2, 0, 1)};
  Begin(level, {.coins = 250});
  PressBooster(kLightning);
  // The coins covered the price when the choice was opened and fall one short while it is open.
  // The balance therefore has to be checked again when a colour is picked.
  grid().gameModel().SetTotalMoney(249);
  h.Press(grid()._thunderSelectionButtons[0].get());
  EXPECT_EQ(Coins(), 249);
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(Shown(ui().ThunderPanel));
  EXPECT_NE(h.ItemAt(0, 0), nullptr);
}

TEST_F(BoosterTest, TheLightningTutorialCannotBeClosedUntilAColourIsChosen) {
  LevelSpec level;
  level.pieces = {Single(0, 0, 0), Single(2, 0, 1)};
  // Level 4 with an unused lightning brings up its tutorial. The balance of 0 makes sure that only
  // the free first use lets the button be pressed.
  Begin(level, {.level = 4, .coins = 0, .used = {1, 1, 0}});
  ASSERT_TRUE(Shown(grid()._thunderHandGesture1));
  ASSERT_TRUE(Pressable(kLightning)) << "still free";
  PressBooster(kLightning);
  EXPECT_FALSE(Shown(grid()._thunderHandGesture1));
  EXPECT_TRUE(Shown(grid()._thunderHandGesture2)) << "the hand moves to the colours";
  // While the use count is 0 the close button has no effect, so the player cannot leave the
  // tutorial without using the booster.
  h.Press(grid()._closeThunderBoosterPanel.get());
  EXPECT_TRUE(Shown(ui().ThunderPanel)) << "not closable before the first use";

  // Button 1 stands for colour 1, the single in column 2. Choosing the colour is what counts as
  // the use, not opening the panel.
  h.Press(grid()._thunderSelectionButtons[1].get());
  EXPECT_EQ(Pref(kLightning), 1);
  EXPECT_EQ(Coins(), 1) << "free, and the cleared item pays one coin";
  EXPECT_FALSE(Shown(ui().ThunderPanel));
  EXPECT_FALSE(Shown(grid()._thunderHandGesture2));
  EXPECT_FALSE(Shown(grid()._boosterTutorialPanelList[kLightning]));
  EXPECT_FALSE(Shown(grid()._interactionBlockerPanel));
  // The tutorial on level 4 had disabled the hammer and the shuffle, and its end must give both
  // back.
  EXPECT_TRUE(grid()._hammerBoosterButton->enabled());
  EXPECT_TRUE(grid()._shuffleButton->enabled());
}

}  // namespace
}  // namespace booster_test
