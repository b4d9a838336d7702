// The rewards a player sees, on the real scene with the fixed-step clock:
// the coins of a clear fly to the counter, which ticks up to the balance as
// they land (the balance itself is credited at once), and the success panel
// counts up the coins the level earned.
#include <algorithm>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "game/turn/turn_fixture.h"
#include "game/ui/coin_flights.h"
#include "game/ui/confetti.h"
#include "game/ui/success_reward.h"

namespace turn_test {
namespace {

// Nine columns, three rows: two blue pairs, each with a single blue two
// columns off that completes it from the gap (column 3 to 2, 8 to 7); a
// green column in the middle keeps the board over a tenth full, so no turn
// feeds. `blueGoal` blues win the level.
LevelSpec TwoClears(int blueGoal) {
  LevelSpec level;
  level.width = 9;
  level.height = 3;
  level.goals = {blueGoal, 0, 0, 0, 0};
  level.pieces = {Piece{2, 0, 0, {0, 0}}, Single(3, 0, 0),        Single(4, 0, 2), Single(4, 1, 3),
                  Single(4, 2, 4),        Piece{2, 5, 0, {0, 0}}, Single(8, 0, 0)};
  return level;
}

class RewardsTest : public TurnTest {
 protected:
  std::string CounterText() { return ui().TotalCoinText->text; }
  CoinFlights& Flights() { return *ui()._coinFlights; }
};

TEST_F(RewardsTest, TheCounterTicksUpAsTheCoinsOfAClearLandAndEndsOnTheBalance) {
  Play(TwoClears(50));
  ASSERT_EQ(CounterText(), "0");
  DragAndRelease(3, 0, 2);

  std::vector<std::string> shown{CounterText()};
  bool creditedAhead = false;  // the balance was credited while the counter still lagged
  for (int frame = 0; frame < 5 * 60 && !(Quiet() && Flights().Pending() == 0); ++frame) {
    h.Frames(1);
    if (CounterText() != shown.back()) shown.push_back(CounterText());
    creditedAhead = creditedAhead || (Coins() == 3 && CounterText() != "3");
  }
  ASSERT_EQ(h.ItemAt(2, 0), nullptr) << "the blues cleared";
  EXPECT_EQ(Coins(), 3);
  EXPECT_TRUE(creditedAhead) << "the coins are credited at once and shown as they land";
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "3"})) << "one tick per landing coin, none skipped";
  EXPECT_EQ(Flights().Pending(), 0);
}

// A win of TwoClears: after one clear (a goal of 3) or two (6), and with a
// restart after the first clear, which starts the level's count again.
struct Win {
  const char* name;
  int blueGoal;
  bool restartAfterFirst;
  int earned;
};

class SuccessCoins : public RewardsTest, public ::testing::WithParamInterface<Win> {};

TEST_P(SuccessCoins, ThePanelCountsUpTheCoinsTheLevelEarned) {
  const Win& win = GetParam();
  Play(TwoClears(win.blueGoal));
  int start = Coins();
  DragAndRelease(3, 0, 2);
  ASSERT_TRUE(h.Settle());
  if (win.restartAfterFirst) {
    grid().RestartLevel();
    h.Frames(3);
    start = Coins();
    DragAndRelease(3, 0, 2);
    ASSERT_TRUE(h.Settle());
  }
  if (!grid().IsLevelEnd()) {
    DragAndRelease(8, 0, 7);
    ASSERT_TRUE(h.Settle());
  }
  ASSERT_TRUE(grid().IsLevelEnd());
  ASSERT_TRUE(ui()._successPanel->activeInHierarchy());
  SuccessReward& reward = *ui()._successReward;
  EXPECT_GT(reward._confetti->Alive(), 0) << "the panel opens with a celebration";
  EXPECT_EQ(reward._coinsText->text, "+0") << "counted up from nothing";
  // Every piece is drawn before the panel's card, so none hides its words.
  const engine::GameObject* shower = &reward._confetti->gameObject();
  int pieces = 0, piecesUnderTheCard = 0;
  bool cardDrawn = false;
  engine::VisitInterface(grid().gameObject().world(), rt().input().screenSize(), [&](const engine::UIElement& e) {
    if (e.object->parent() == ui()._successPanel.get() && e.object->name() == "Card") cardDrawn = true;
    if (e.object->parent() != shower) return;
    ++pieces;
    if (!cardDrawn) ++piecesUnderTheCard;
  });
  EXPECT_EQ(pieces, reward._confetti->Alive());
  EXPECT_EQ(piecesUnderTheCard, pieces) << "confetti drawn over the card";

  h.Seconds(1.5);
  std::string expected = std::to_string(win.earned);
  expected.insert(expected.begin(), '+');
  EXPECT_EQ(reward._coinsText->text, expected);
  EXPECT_EQ(Coins() - start, win.earned) << "what the panel shows is what the level credited";
  h.Seconds(2);
  EXPECT_EQ(reward._confetti->Alive(), 0) << "the confetti is gone again";
}

INSTANTIATE_TEST_SUITE_P(Wins, SuccessCoins,
                         ::testing::Values(Win{"OneClear", 3, false, 3}, Win{"TwoClears", 6, false, 6},
                                           Win{"RestartedAfterAClear", 6, true, 6}),
                         [](const ::testing::TestParamInfo<Win>& info) { return std::string(info.param.name); });

// The "+N" beside the counter: a clear's three coins land one by one, close
// together, so one "+3" builds up, rises and fades, and is hidden after.
TEST_F(RewardsTest, APlusNRisesBesideTheCounterWithTheCoinsThatLandedTogetherThenFades) {
  Play(TwoClears(50));
  const auto watch = [this](int& most, std::vector<int>& seen, std::vector<float>& alphas) {
    for (int frame = 0; frame < 5 * 60 && !(Quiet() && Flights().Pending() == 0 && Flights().ShownGain() == 0);
         ++frame) {
      h.Frames(1);
      const int gain = Flights().ShownGain();
      if (gain != (seen.empty() ? 0 : seen.back())) seen.push_back(gain);
      if (gain > 0) alphas.push_back(Flights().GainAlpha());
      most = std::max(most, gain);
    }
  };
  {
    const int c = 3, column = 2;
    EXPECT_EQ(Flights().ShownGain(), 0) << "nothing shown before the coins land";
    DragAndRelease(c, 0, column);
    int most = 0;
    std::vector<int> seen;
    std::vector<float> alphas;
    watch(most, seen, alphas);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0})) << "it counts the coins as they land, then goes";
    EXPECT_EQ(most, 3);
    ASSERT_FALSE(alphas.empty());
    EXPECT_FLOAT_EQ(alphas.front(), 1);
    EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend())) << "it only fades";
    EXPECT_LT(alphas.back(), 0.2f);
    const engine::GameObject* shown = nullptr;
    for (engine::GameObject* o : rt().world().Objects())
      if (o->name() == "CoinGain") shown = o;
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->activeSelf()) << "the faded gain is hidden";
    EXPECT_EQ(shown->GetComponent<engine::Text>()->text, "+3");
  }
}

}  // namespace
}  // namespace turn_test
