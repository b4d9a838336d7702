// The board's rules on plain boards, without a scene: what matches, where a
// piece can slide and land, what a fuze blasts, and what the feeder gives.
#include "game/board/board_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/board/board_feed.h"

namespace {

using board_rules::BoardModel;
using board_rules::ItemRef;

// A board `width` wide with `height` rows (entry rows included); pieces are
// placed with their origin (top-left cell) and registered at once.
class Board {
 public:
  Board(int width, int height) : model(width, height) {}

  // Cells of the shape as (dx, dy) from the origin, dy 0 or below; one colour each.
  int Place(int column, int row, std::vector<std::pair<int, int>> cells, std::vector<int> colours, bool fuze = false) {
    board_rules::ModelPiece piece;
    piece.originColumn = column;
    piece.fuze = fuze;
    int width = 1, height = 1;
    const int p = static_cast<int>(model.pieces.size());
    for (std::size_t k = 0; k < cells.size(); ++k) {
      const auto [dx, dy] = cells[k];
      width = std::max(width, dx + 1);
      height = std::max(height, 1 - dy);
      board_rules::ModelItem item;
      item.column = item.worldColumn = column + dx;
      item.row = item.worldRow = row + dy;
      item.localRow = dy;
      item.colour = colours[k];
      board_rules::BoardCell& cell = model.At(item.column, item.row);
      cell = {true, p, static_cast<int>(k), item.colour};
      piece.items.push_back(item);
    }
    piece.width = width;
    piece.height = height;
    piece.heldItems = static_cast<int>(cells.size());
    model.pieces.push_back(std::move(piece));
    return p;
  }
  int Single(int column, int row, int colour) { return Place(column, row, {{0, 0}}, {colour}); }

  BoardModel model;
};

std::vector<std::pair<int, int>> CellsOf(const Board& b, const std::vector<ItemRef>& refs) {
  std::vector<std::pair<int, int>> cells;
  for (const ItemRef& r : refs) {
    const auto& item = b.model.pieces[static_cast<std::size_t>(r.piece)].items[static_cast<std::size_t>(r.item)];
    cells.emplace_back(item.column, item.row);
  }
  return cells;
}

TEST(BoardRules, GroupsOfThreeTouchingItemsOfOneColourMatch) {
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> cells;  // single items of colour 2
    std::size_t matched;
  } cases[] = {
      {"a row of three", {{0, 0}, {1, 0}, {2, 0}}, 3},
      {"an L", {{0, 0}, {0, 1}, {1, 1}}, 3},
      {"two only", {{0, 0}, {1, 0}}, 0},
      {"diagonals do not touch", {{0, 0}, {1, 1}, {2, 2}}, 0},
      {"two groups of three", {{0, 0}, {1, 0}, {2, 0}, {4, 3}, {4, 4}, {5, 4}}, 6},
      {"a group of three and a pair", {{0, 0}, {1, 0}, {2, 0}, {4, 3}, {5, 3}}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Board b(6, 8);
    for (const auto& [x, y] : c.cells) b.Single(x, y, 2);
    b.Single(5, 0, 3);  // another colour beside them
    EXPECT_EQ(board_rules::FindMatches(b.model).matched.size(), c.matched);
  }
}

TEST(BoardRules, FuzeItemsNeverMatchAndABigClearOfAGoalColourMakesAFuzeAtItsFirstItem) {
  Board fuzes(5, 6);
  for (int x = 0; x < 3; ++x) fuzes.Place(x, 0, {{0, 0}}, {board_rules::kFuzeColour}, true);
  EXPECT_TRUE(board_rules::FindMatches(fuzes.model).matched.empty());

  Board big(6, 8);
  big.Single(3, 1, 4);
  for (int x = 0; x < 4; ++x) big.Single(x, 0, 4);
  for (int x = 0; x < 4; ++x) big.Single(x, 2, 7);  // not a goal colour: no fuze
  big.Single(0, 3, 7);
  const auto found = board_rules::FindMatches(big.model);
  EXPECT_EQ(found.matched.size(), 10u);
  ASSERT_EQ(found.fuzeSpots.size(), 1u);
  EXPECT_EQ(found.fuzeSpots[0].colour, 4);
  EXPECT_EQ(found.fuzeSpots[0].count, 5);
  EXPECT_EQ(CellsOf(big, {found.fuzeSpots[0].first}), (std::vector<std::pair<int, int>>{{0, 0}}))
      << "the first of the colour in cell order";
}

TEST(BoardRules, APieceSlidesUntilSomethingElseAndFallsOntoTheHighestSupport) {
  Board b(7, 8);
  const int bar = b.Place(2, 3, {{0, 0}, {1, 0}}, {1, 2});  // a two-wide bar in the air
  b.Single(0, 3, 3);                                        // a neighbour on its row
  b.Single(3, 0, 0);                                        // support under its right half
  EXPECT_EQ(board_rules::PieceReach(b.model, bar).left, 1);
  EXPECT_EQ(board_rules::PieceReach(b.model, bar).right, 5);
  EXPECT_EQ(board_rules::LandingOf(b.model, bar).row, 1);

  Board wedged(3, 6);
  const int lone = wedged.Single(1, 0, 1);
  wedged.Single(0, 0, 2);
  wedged.Single(2, 0, 2);
  EXPECT_TRUE(board_rules::PieceReach(wedged.model, lone).stuck());
  EXPECT_TRUE(board_rules::IsLocked(wedged.model));
  wedged.Place(0, 3, {{0, 0}}, {board_rules::kFuzeColour}, true);
  EXPECT_FALSE(board_rules::IsLocked(wedged.model)) << "a fuze piece can still be tapped";
  EXPECT_FALSE(board_rules::IsLocked(Board(3, 6).model)) << "an empty board is not locked";
}

TEST(BoardRules, AFuzeBlastsItsLineNearestFirstOnEachSide) {
  Board b(6, 6);
  for (const int x : {0, 1, 4}) b.Single(x, 2, 1);
  b.Single(2, 5, 1);  // on the fuze's column
  b.Single(2, 0, 3);
  const auto row = board_rules::FuzeTargets(b.model, 2, 2, true);
  EXPECT_EQ(CellsOf(b, row.ahead), (std::vector<std::pair<int, int>>{{4, 2}}));
  EXPECT_EQ(CellsOf(b, row.behind), (std::vector<std::pair<int, int>>{{1, 2}, {0, 2}}));
  const auto column = board_rules::FuzeTargets(b.model, 2, 2, false);
  EXPECT_EQ(CellsOf(b, column.ahead), (std::vector<std::pair<int, int>>{{2, 5}}));
  EXPECT_EQ(CellsOf(b, column.behind), (std::vector<std::pair<int, int>>{{2, 0}}));
}

// A third item of a colour gives way to another colour, so a piece of four
// has at most two of each as long as the level has two goal colours.
TEST(BoardRules, FedPiecesOfFourNeverHoldThreeItemsOfOneColourWhenTheLevelHasTwo) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random random(seed);
    for (const std::vector<int>& goals : {std::vector<int>{0, 1}, std::vector<int>{0, 2, 4}}) {
      const std::vector<int> colours = board_rules::FeedColours(goals, 4, random);
      ASSERT_EQ(colours.size(), 4u);
      for (const int colour : goals) EXPECT_LE(std::count(colours.begin(), colours.end(), colour), 2) << seed;
      for (const int colour : colours) EXPECT_NE(std::find(goals.begin(), goals.end(), colour), goals.end());
    }
  }
  engine::Random random(3);
  EXPECT_EQ(board_rules::FeedColours({3}, 4, random), (std::vector<int>{3, 3, 3, 3})) << "one colour: all of it";
  EXPECT_TRUE(board_rules::FeedColours({}, 4, random).empty());
}

TEST(BoardRules, APieceEntersOnlyWhereEveryCellOfItsShapeIsFree) {
  ContainerTemplate bar;
  bar.Width = 3;
  bar.Height = 1;
  bar.Items = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  Board b(5, 8);
  const auto at = board_rules::EntryOf(b.model, bar, 4);
  EXPECT_EQ(at.column, 2) << "kept on the board";
  EXPECT_EQ(at.row, 7) << "the top entry row";
  EXPECT_TRUE(board_rules::EntryTakes(b.model, bar, at));
  b.Single(3, 7, 1);
  EXPECT_FALSE(board_rules::EntryTakes(b.model, bar, at));
  EXPECT_TRUE(board_rules::EntryTakes(b.model, bar, board_rules::EntryOf(b.model, bar, 0)));
}

}  // namespace
