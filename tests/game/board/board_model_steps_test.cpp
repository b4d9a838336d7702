// The two steps of a turn the model's game, the move preview and the board
// scene's pieces share: the order of a pass's falls, and what a piece that
// lost items becomes, with where the pieces of a split go on the list.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/board/board_model.h"

namespace {

using board_rules::AfterItemsLeft;
using board_rules::AfterLoss;

TEST(TurnSteps, APieceThatLostItemsIsKeptGoneOrSplitByItsCountAtSetUp) {
  struct Case {
    int items, atSetUp;
    AfterLoss expected;
  };
  const Case kCases[] = {
      {3, 3, AfterLoss::Keep},   // lost nothing
      {1, 1, AfterLoss::Keep},   // a single
      {1, 0, AfterLoss::Keep},   // a fuze piece, set up with none
      {2, 0, AfterLoss::Keep},   // a piece not set up yet
      {0, 0, AfterLoss::Keep},   // an empty fuze piece still counts as it was
      {0, 3, AfterLoss::Leave},  // all gone
      {0, 1, AfterLoss::Leave}, {2, 3, AfterLoss::Split}, {1, 4, AfterLoss::Split},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(AfterItemsLeft(c.items, c.atSetUp), c.expected) << c.items << " items, " << c.atSetUp << " at set-up";
}

TEST(TurnSteps, APassFallsLowestFirstAndEqualRowsInListOrder) {
  struct Case {
    const char* name;
    std::vector<int> rows;  // by piece, in list order
    std::vector<int> order;
  };
  const Case kCases[] = {
      {"no piece", {}, {}},
      {"sorted already", {0, 1, 2}, {0, 1, 2}},
      {"backwards", {5, 3, 1}, {2, 1, 0}},
      {"equal rows keep the list's order", {4, 2, 4, 2, 4}, {1, 3, 0, 2, 4}},
      {"all equal", {3, 3, 3, 3}, {0, 1, 2, 3}},
      {"below the board", {2, -1, 0, -1}, {1, 3, 2, 0}},
  };
  for (const Case& c : kCases) {
    std::vector<int> pass;
    for (int p = 0; p < static_cast<int>(c.rows.size()); ++p) pass.push_back(p);
    board_rules::SortForFalls(pass, [&c](int p) { return c.rows[static_cast<std::size_t>(p)]; });
    EXPECT_EQ(pass, c.order) << c.name;
  }
}

TEST(TurnSteps, ASplitListsThePiecesKeptFirstThenEachSplitPiecesItems) {
  const std::vector<AfterLoss> outcomes = {AfterLoss::Split, AfterLoss::Keep, AfterLoss::Leave, AfterLoss::Split,
                                           AfterLoss::Keep};
  const std::vector<std::vector<std::string>> items = {{"a0", "a1"}, {"b"}, {"c"}, {"d0", "d1", "d2"}, {"e"}};
  std::vector<std::string> list;
  board_rules::SplitStep(
      outcomes, [&](std::size_t p) { list.push_back(items[p].front() + " kept"); },
      [&](std::size_t p) {
        for (const std::string& item : items[p]) list.push_back(item);
      });
  EXPECT_EQ(list, (std::vector<std::string>{"b kept", "e kept", "a0", "a1", "d0", "d1", "d2"}));
}

}  // namespace
