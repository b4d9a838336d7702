// The booster bar: what each level start shows, the first-use tutorials, the
// free first use, the purchases, which buttons can be pressed and the price
// tags.
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/boosters/booster_fixture.h"

namespace booster_test {
namespace {

using turn_test::kI3;

// A board with one three-item piece, so that the hammer has work.
LevelSpec SplittableBoard() {
  LevelSpec level;
  // The two pieces make two containers, the count a refused hammer press must leave unchanged.
  level.pieces = {Piece{kI3, 0, 0, {0, 1, 2}}, Single(4, 0, 3)};
  return level;
}

// One level start and what it must show. The arrays are indexed by kHammer, kShuffle and
// kLightning. The used values are written to the preferences before the level starts; the rest is
// expected afterwards.
struct BarCase {
  int level;
  std::array<int, 3> used;
  std::array<bool, 3> boosters, locks;
  int tutorial;  // the tutorial panel shown with the blocker, or -1
  bool hammerClicks, shuffleClicks;
};

class BoosterBarTest : public BoosterTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BoosterBarTest, TheLevelStartSetsTheBarAndTheFirstUseTutorial) {
  const BarCase& c = GetParam();
  // 1000 coins cover the dearest booster at 250, so a low balance cannot be what turns a button
  // off here.
  Begin(SplittableBoard(), {.level = c.level, .coins = 1000, .used = c.used});
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Shown(grid()._boosterButtonList[i]), c.boosters[i]) << "booster " << i;
    EXPECT_EQ(Shown(grid()._boosterButtonLockList[i]), c.locks[i]) << "lock " << i;
    // A tutorial of -1 equals no index, so the loop then expects all three panels hidden and the
    // check below expects no blocker.
    EXPECT_EQ(Shown(grid()._boosterTutorialPanelList[i]), c.tutorial == i) << "tutorial " << i;
  }
  EXPECT_EQ(Shown(grid()._interactionBlockerPanel), c.tutorial >= 0);
  EXPECT_EQ(grid()._hammerBoosterButton->enabled(), c.hammerClicks);
  EXPECT_EQ(grid()._shuffleButton->enabled(), c.shuffleClicks);
  // Being enabled is separate from being unlocked: on level 1 all three boosters show their locks
  // while all three buttons are enabled.
  EXPECT_TRUE(grid()._explodeBoosterButton->enabled());
}

// 0 means the first use is still to come, 1 that it has been spent.
constexpr std::array<int, 3> kFresh{0, 0, 0}, kUsed{1, 1, 1};
// The two level 2 cases differ only in the used values: the hammer tutorial shows at 0 and stays
// away at 1, with the same boosters and locks. On level 3 the tutorial disables the hammer, on
// level 4 the hammer and the shuffle.
INSTANTIATE_TEST_SUITE_P(
    Levels, BoosterBarTest,
    ::testing::Values(BarCase{1, kFresh, {false, false, false}, {true, true, true}, -1, true, true},
                      BarCase{2, kFresh, {true, false, false}, {false, true, true}, kHammer, true, true},
                      BarCase{2, kUsed, {true, false, false}, {false, true, true}, -1, true, true},
                      BarCase{3, kFresh, {true, true, false}, {false, false, true}, kShuffle, false, true},
                      BarCase{4, kFresh, {true, true, true}, {false, false, false}, kLightning, false, false},
                      // From level 5 on the bar stays as the scene built it.
                      BarCase{5, kFresh, {true, true, true}, {false, false, false}, -1, true, true}));

TEST_F(BoosterTest, TheFirstUseIsFreeAndEndsTheTutorialThenUsesAreBought) {
  // 100 coins are exactly one shuffle, so the free press must leave 100 and the bought one 0.
  // Charging the first press would already empty the balance.
  Begin(SplittableBoard(), {.level = 3, .coins = 100, .used = {1, 0, 1}});
  ASSERT_TRUE(Shown(grid()._boosterTutorialPanelList[kShuffle]));
  PressBooster(kShuffle);
  EXPECT_EQ(Coins(), 100) << "free";
  EXPECT_EQ(Pref(kShuffle), 1);
  // A free use is reported too. The id ends in the level number padded to five digits, so level 3
  // gives 00003.
  EXPECT_EQ(Events(), std::vector<std::string>{"Click:Booster:Shuffle:00003"});
  EXPECT_FALSE(Shown(grid()._boosterTutorialPanelList[kShuffle]));
  EXPECT_FALSE(Shown(grid()._interactionBlockerPanel));
  EXPECT_TRUE(grid()._hammerBoosterButton->enabled()) << "the hammer answers again";
  // The board has to come to rest before the next press, because a booster pressed while touch is
  // off is refused.
  ASSERT_TRUE(h.Settle());

  PressBooster(kShuffle);
  EXPECT_EQ(Coins(), 0) << "bought for exactly the price";
  EXPECT_EQ(Events().size(), 2u);
  ASSERT_TRUE(h.Settle());
  EXPECT_FALSE(Pressable(kShuffle)) << "used, and no coins left";
}

TEST_F(BoosterTest, TheFirstUseIsFreeOnAnyLevelAndRestartingShowsAnUnusedTutorialAgain) {
  // Only the hammer is unused, and with no coins no use can be paid for, so whatever works below
  // works because it is free.
  Begin(SplittableBoard(), {.level = 2, .coins = 0, .used = {0, 1, 1}});
  ASSERT_TRUE(Shown(grid()._boosterTutorialPanelList[kHammer]));
  // The restart comes without a use, so the hammer's preference is still 0 and the tutorial is due
  // again.
  grid().RestartLevel();
  h.Frames(6);
  EXPECT_TRUE(Shown(grid()._boosterTutorialPanelList[kHammer]));
  EXPECT_TRUE(Shown(grid()._interactionBlockerPanel));

  // Past its unlock level the tutorial is gone but the first use is still free.
  grid().gameModel().SetLevel(24);
  grid().RestartLevel();
  h.Frames(6);
  ASSERT_TRUE(Pressable(kHammer)) << "a free hammer can be pressed with no coins";
  PressBooster(kHammer);
  EXPECT_EQ(Pref(kHammer), 1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Events(), std::vector<std::string>{"Click:Booster:Hammer:00024"});
  EXPECT_FALSE(Shown(grid()._boosterTutorialPanelList[kHammer]));
}

TEST_F(BoosterTest, TheTutorialBlockerStopsTheBoardButLetsTheBoosterThrough) {
  Begin(SplittableBoard(), {.level = 2, .coins = 0, .used = {0, 0, 0}});
  // The three-item piece covers this cell, so the touch has something to pick up if the blocker
  // lets it pass.
  h.Down(0, 0);
  h.Up();
  EXPECT_EQ(Sounds(SoundTypes::FingerDown), 0) << "the board is blocked";

  // The press goes in as a finger at the centre of the button's screen rectangle, so it has to get
  // past the blocker like a player's touch.
  const engine::Rect r = grid()._hammerBoosterButton->gameObject().GetComponent<engine::UIRect>()->ScreenRect();
  constexpr int kFinger = 7;
  rt().input().Press(kFinger, {r.x + r.w * 0.5f, r.y + r.h * 0.5f});
  // The finger stays down for a frame, so that the press and the release fall in different frames.
  h.Frames(1);
  rt().input().Release(kFinger);
  h.Frames(1);
  EXPECT_EQ(Pref(kHammer), 1) << "a finger reaches the highlighted booster";
  EXPECT_FALSE(Shown(grid()._interactionBlockerPanel));
}

struct BalanceCase {
  int coins;
  bool boosterTags;  // hammer and shuffle tags affordable
  bool pressable;    // hammer and shuffle, once used
};

class BalanceTest : public BoosterTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(BalanceTest, TheBalanceDecidesTagsAndPaidUses) {
  const BalanceCase& c = GetParam();
  // The defaults of Start apply: level 24 with all three first uses spent. No free use or tutorial
  // can hide the effect of the balance.
  Begin(SplittableBoard(), {.coins = c.coins});
  h.Frames(1);
  for (int i : {kHammer, kShuffle}) {
    const engine::Sprite& expected =
        c.boosterTags ? grid()._availableButtonPriceList[i] : grid()._unavailableButtonPriceList[i];
    EXPECT_EQ(grid()._availableImages[i]->sprite, expected) << "tag " << i;
    EXPECT_EQ(Pressable(i), c.pressable) << "booster " << i;
  }
  // The lightning costs 250, so both balances, 99 and 100, leave its tag unavailable.
  EXPECT_EQ(grid()._availableImages[kLightning]->sprite, grid()._unavailableButtonPriceList[kLightning]);
  EXPECT_FALSE(Pressable(kLightning)) << "used, and under its price";
  // If the two sprites were the same, the tag checks above would pass for either state.
  EXPECT_NE(grid()._availableButtonPriceList[0], grid()._unavailableButtonPriceList[0]);
  // The tags and the offers read the prices the purchases charge.
  const char* tags[] = {"100", "100", "250"};
  for (int i : {kHammer, kShuffle, kLightning})
    EXPECT_EQ(ui()._captions._boosterPriceTexts[i]->text, tags[i]) << "tag " << i;
  EXPECT_EQ(ui()._captions._extraMoveCountLabel->text, "+10 Moves for 150");
  EXPECT_EQ(ui()._captions._explodeLastRowsLabel->text, "Clear Top Rows for 150");

  // With 99 coins the press changes nothing and sends no event; with 100 it leaves 0 and sends
  // one.
  PressBooster(kHammer);
  EXPECT_EQ(Coins(), c.pressable ? c.coins - 100 : c.coins);
  EXPECT_EQ(Events().size(), c.pressable ? 1u : 0u);
}

// The two balances lie on either side of the price of 100 and show that having exactly the price
// is enough.
INSTANTIATE_TEST_SUITE_P(Coins, BalanceTest,
                         ::testing::Values(BalanceCase{99, false, false}, BalanceCase{100, true, true}));

TEST_F(BoosterTest, TheHammerNeedsASplittablePieceOnceTheBalanceCoversIt) {
  LevelSpec singles;
  singles.pieces = {Single(0, 0, 0), Single(2, 0, 1), Single(4, 0, 2)};
  // The hammer and the lightning are unused and the shuffle is used. The balance equals the
  // hammer's price, which is where the need for a splittable piece sets in.
  Begin(singles, {.coins = 100, .used = {0, 1, 0}});
  h.Frames(1);
  EXPECT_FALSE(Pressable(kHammer)) << "still free, but nothing to split";
  EXPECT_TRUE(Pressable(kShuffle));

  // One coin less on the same board, with the hammer still unused, turns the answer round: at 100
  // it cannot be pressed, at 99 it can.
  grid().gameModel().SetTotalMoney(99);
  h.Frames(1);
  EXPECT_TRUE(Pressable(kHammer)) << "under the price a free hammer can always be pressed";
  EXPECT_TRUE(Pressable(kLightning)) << "so can the lightning before its first use";
}

TEST_F(BoosterTest, APressWhileTouchIsOffNeitherChargesNorSends) {
  // All first uses are spent and the coins cover each booster, which leaves touch being off as the
  // reason for a refusal.
  Begin(SplittableBoard(), {.coins = 1000});
  PressBooster(kLightning);  // opening the colour choice is not a use
  ASSERT_TRUE(Shown(ui().ThunderPanel));
  // Touch goes off once the choice is open, so that the colour press below is put to the test
  // along with the two boosters.
  TouchOff();
  PressBooster(kHammer);
  PressBooster(kShuffle);
  // Colour 0 is in the three-item piece, so an accepted press would have an item to clear and 250
  // coins to take.
  h.Press(grid()._thunderSelectionButtons[0].get());
  EXPECT_EQ(Coins(), 1000);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(grid().draggableItemContainers().size(), 2u) << "nothing split";
  EXPECT_TRUE(Shown(ui().ThunderPanel)) << "the choice stays open";
}

}  // namespace
}  // namespace booster_test
