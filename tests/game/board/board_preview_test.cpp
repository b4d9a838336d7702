// The move preview against the plain rules: every move tried on one loaded
// board, in place and undone, scores as the same move settled on a fresh
// copy with every piece asked to fall and the whole board searched; and the
// match search on kept lists answers as a fresh one.
#include "game/board/board_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace {

using board_rules::BoardModel;
using board_rules::ItemRef;
using board_rules::ModelItem;
using board_rules::ModelPiece;

int OriginRow(const ModelPiece& piece) {
  return piece.items.empty() ? 0 : piece.items.front().row - piece.items.front().localRow;
}

void Recount(BoardModel& board) {
  board.ClearCells();
  for (std::size_t p = 0; p < board.pieces.size(); ++p)
    for (std::size_t k = 0; k < board.pieces[p].items.size(); ++k) {
      const ModelItem& it = board.pieces[p].items[k];
      board.At(it.column, it.row) = {it.row < board.height(), static_cast<int>(p), static_cast<int>(k), it.colour};
    }
}

void Shift(BoardModel& board, int p, int dx, int dy) {
  ModelPiece& piece = board.pieces[static_cast<std::size_t>(p)];
  for (const ModelItem& it : piece.items) board.At(it.column, it.row) = {};
  piece.originColumn += dx;
  for (std::size_t k = 0; k < piece.items.size(); ++k) {
    ModelItem& it = piece.items[k];
    it.column += dx;
    it.worldColumn += dx;
    it.row += dy;
    it.worldRow += dy;
    board.At(it.column, it.row) = {it.row < board.height(), p, static_cast<int>(k), it.colour};
  }
}

// Every piece, lowest first, asked to fall.
void FallAll(BoardModel& board) {
  std::vector<std::pair<int, int>> order;
  for (int p = 0; p < static_cast<int>(board.pieces.size()); ++p)
    order.emplace_back(OriginRow(board.pieces[static_cast<std::size_t>(p)]), p);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [row, p] : order) {
    if (board.pieces[static_cast<std::size_t>(p)].items.empty()) continue;
    const int d = OriginRow(board.pieces[static_cast<std::size_t>(p)]) - board_rules::LandingRow(board, p);
    if (d != 0) Shift(board, p, 0, -d);
  }
}

// The items out; a piece that lost some falls apart into single items, which
// the board lists after the pieces kept, as the game's split step does.
void RemoveItems(BoardModel& board, const std::vector<ItemRef>& refs) {
  std::vector<ModelPiece> kept, singles;
  for (std::size_t p = 0; p < board.pieces.size(); ++p) {
    const ModelPiece& piece = board.pieces[p];
    const auto gone = [&](std::size_t k) {
      return std::find(refs.begin(), refs.end(), ItemRef{static_cast<int>(p), static_cast<int>(k)}) != refs.end();
    };
    bool lost = false;
    for (std::size_t k = 0; k < piece.items.size(); ++k) lost = lost || gone(k);
    if (!lost) {
      kept.push_back(piece);
      continue;
    }
    for (std::size_t k = 0; k < piece.items.size(); ++k) {
      if (gone(k)) continue;
      ModelPiece single{.originColumn = piece.items[k].column, .heldItems = 1, .items = {piece.items[k]}};
      single.items.back().localRow = 0;
      singles.push_back(single);
    }
  }
  kept.insert(kept.end(), singles.begin(), singles.end());
  board.pieces = kept;
  Recount(board);
}

board_rules::MoveScore SettleWhole(BoardModel board, int cleared) {
  board_rules::MoveScore score{.cleared = cleared};
  for (;;) {
    FallAll(board);
    const board_rules::MatchResult found = board_rules::FindMatches(board);
    if (found.matched.empty()) break;
    score.cleared += static_cast<int>(found.matched.size());
    RemoveItems(board, found.matched);
  }
  for (int c = 0; c < board.width(); ++c) {
    int top = 0;
    for (int r = 0; r < board.height(); ++r)
      if (board.At(c, r).taken) top = r + 1;
    score.filled += top;
    score.highest = std::max(score.highest, top);
  }
  return score;
}

board_rules::MoveScore DragWhole(BoardModel board, int p, int column) {
  Shift(board, p, column - board.pieces[static_cast<std::size_t>(p)].originColumn, 0);
  return SettleWhole(std::move(board), 0);
}

board_rules::MoveScore TapWhole(BoardModel board, int p) {
  ModelPiece& piece = board.pieces[static_cast<std::size_t>(p)];
  const ModelItem fuze = piece.items.front();
  piece.items.clear();
  Recount(board);
  const board_rules::FuzeLine line = board_rules::FuzeTargets(board, fuze.column, fuze.row, piece.horizontal);
  std::vector<ItemRef> hit = line.ahead;
  hit.insert(hit.end(), line.behind.begin(), line.behind.end());
  RemoveItems(board, hit);
  return SettleWhole(std::move(board), static_cast<int>(hit.size()));
}

// Shapes as (dx, dy) from the origin, dy 0 or below.
const std::vector<std::vector<std::pair<int, int>>> kShapes = {{{0, 0}},
                                                               {{0, 0}, {1, 0}},
                                                               {{0, 0}, {0, -1}},
                                                               {{0, 0}, {1, 0}, {2, 0}},
                                                               {{0, 0}, {0, -1}, {1, -1}},
                                                               {{0, 0}, {1, 0}, {1, -1}}};

// A random board: pieces dropped in from the top (settled when `settle`,
// then their matches cleared while `quiet`), some of them fuzes.
BoardModel RandomBoard(int width, int height, int pieces, int colours, bool settle, bool quiet, std::uint64_t seed) {
  engine::Random random(seed);
  BoardModel board(width, height);
  for (int n = 0; n < pieces; ++n) {
    const auto& shape = kShapes[static_cast<std::size_t>(random.Range(0, static_cast<int>(kShapes.size())))];
    int shapeWidth = 1, shapeHeight = 1;
    for (const auto& [dx, dy] : shape) {
      shapeWidth = std::max(shapeWidth, dx + 1);
      shapeHeight = std::max(shapeHeight, 1 - dy);
    }
    const int column = random.Range(0, width - shapeWidth + 1);
    const int row = settle ? height - 1 : random.Range(shapeHeight - 1, height);
    bool free = true;
    for (const auto& [dx, dy] : shape) free = free && !board.At(column + dx, row + dy).taken;
    if (!free) continue;
    const bool fuze = shape.size() == 1 && random.Range(0, 8) == 0;
    ModelPiece piece{.originColumn = column,
                     .width = shapeWidth,
                     .height = shapeHeight,
                     .fuze = fuze,
                     .horizontal = random.Range(0, 2) == 0,
                     .heldItems = static_cast<int>(shape.size()),
                     .items = {}};
    for (const auto& [dx, dy] : shape) {
      const int colour = fuze ? board_rules::kFuzeColour : random.Range(0, colours);
      piece.items.push_back({column + dx, row + dy, column + dx, row + dy, dy, colour});
    }
    board.pieces.push_back(std::move(piece));
    Recount(board);
    if (settle) FallAll(board);
  }
  while (quiet) {
    const board_rules::MatchResult found = board_rules::FindMatches(board);
    if (found.matched.empty()) break;
    RemoveItems(board, found.matched);
    FallAll(board);
  }
  return board;
}

struct BoardCase {
  const char* name;
  int width, height, pieces, colours;
  bool settle, quiet;
};
const BoardCase kBoards[] = {
    {"a settled board, no match left", 7, 13, 40, 4, true, true},
    {"a settled board of many colours", 9, 12, 60, 8, true, true},
    {"a narrow full board", 4, 16, 60, 3, true, true},
    {"a settled board with its matches still on", 7, 13, 40, 3, true, false},
    {"pieces in the air", 7, 13, 30, 4, false, false},
    {"a board taller than the bitmasks", 5, 70, 120, 3, true, true},
    {"a board wider than the bitmasks", 66, 6, 150, 3, true, true},
};

std::string Text(const board_rules::MoveScore& s) {
  return std::to_string(s.cleared) + " cleared, highest " + std::to_string(s.highest) + ", filled " +
         std::to_string(s.filled);
}

TEST(MovePreview, EveryTryOnTheLoadedBoardScoresAsTheMoveSettledWhole) {
  for (const BoardCase& c : kBoards)
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      const BoardModel board = RandomBoard(c.width, c.height, c.pieces, c.colours, c.settle, c.quiet, seed);
      // One preview for all the board's tries: each must find the board as loaded.
      board_rules::MovePreview preview;
      preview.Load(board);
      int tries = 0;
      for (int p = 0; p < static_cast<int>(board.pieces.size()); ++p) {
        const ModelPiece& piece = board.pieces[static_cast<std::size_t>(p)];
        if (piece.items.empty()) continue;
        if (piece.fuze) {
          ASSERT_EQ(Text(preview.Tap(p)), Text(TapWhole(board, p))) << "tap of piece " << p;
          ++tries;
          continue;
        }
        const board_rules::Reach reach = board_rules::PieceReach(board, p);
        for (int x = reach.left; x <= reach.right; ++x) {
          if (x == piece.originColumn || x < 0 || x + piece.width > board.width()) continue;
          ASSERT_EQ(Text(preview.Drag(p, x)), Text(DragWhole(board, p, x))) << "piece " << p << " to column " << x;
          ++tries;
        }
      }
      EXPECT_GT(tries, 0);
    }
}

// A piece of items (column, row, colour) in its shape's rows below the first.
ModelPiece PieceOf(std::vector<std::array<int, 3>> items, bool fuze = false) {
  ModelPiece piece{.fuze = fuze, .horizontal = false, .items = {}};
  const int top = items.front()[1];
  int left = items.front()[0], right = left, bottom = top;
  for (const auto& [c, r, colour] : items) {
    piece.items.push_back({c, r, c, r, r - top, colour});
    left = std::min(left, c);
    right = std::max(right, c);
    bottom = std::min(bottom, r);
  }
  piece.originColumn = left;
  piece.width = right - left + 1;
  piece.height = top - bottom + 1;
  piece.heldItems = static_cast<int>(items.size());
  return piece;
}

// The clear takes a piece's right item from under the board's second piece,
// whose top row is the left item's: the left item falls alone, after the
// pieces kept, and so lands on the second piece once that one has fallen.
// Put in its piece's place it would fall first, stay on the second piece's
// old cell and be left in the air a row too high.
TEST(MovePreview, ASplitPieceFallsAfterThePiecesKeptAsTheGameListsIt) {
  BoardModel board(4, 6);
  board.pieces = {
      PieceOf({{1, 3, 1}, {2, 3, 0}}),                             // its right item goes
      PieceOf({{0, 3, 3}, {0, 2, 4}, {1, 2, 5}}),                  // stands under the left one
      PieceOf({{0, 1, 0}, {1, 1, 0}, {2, 1, 0}}),                  // cleared
      PieceOf({{2, 2, 0}}),                                        // cleared
      PieceOf({{0, 0, 2}, {1, 0, 3}, {2, 0, 2}}),                  // the floor
      PieceOf({{3, 0, board_rules::kFuzeColour}}, /*fuze=*/true),  // tapped, blasts nothing
  };
  Recount(board);
  board_rules::MovePreview preview;
  const board_rules::MoveScore score = preview.Tap(board, 5);
  EXPECT_EQ(Text(score), "5 cleared, highest 3, filled 7");
  EXPECT_EQ(Text(score), Text(TapWhole(board, 5)));
}

TEST(MatchSearch, KeptListsAnswerAsAFreshSearch) {
  board_rules::MatchScratch scratch;
  board_rules::MatchResult kept;
  // Large and small boards in turn, so the lists shrink and grow between searches.
  for (const BoardCase& c : kBoards)
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      const BoardModel board = RandomBoard(c.width, c.height, c.pieces, c.colours, c.settle, false, seed);
      const board_rules::MatchResult fresh = board_rules::FindMatches(board);
      board_rules::FindMatches(board, scratch, kept);
      EXPECT_EQ(kept.groups, fresh.groups);
      EXPECT_EQ(kept.matched, fresh.matched);
      ASSERT_EQ(kept.fuzeSpots.size(), fresh.fuzeSpots.size());
      for (std::size_t k = 0; k < fresh.fuzeSpots.size(); ++k) {
        EXPECT_EQ(kept.fuzeSpots[k].first, fresh.fuzeSpots[k].first);
        EXPECT_EQ(kept.fuzeSpots[k].colour, fresh.fuzeSpots[k].colour);
        EXPECT_EQ(kept.fuzeSpots[k].count, fresh.fuzeSpots[k].count);
      }
    }
}

}  // namespace
