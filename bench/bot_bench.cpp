// The level bot's inner loop on a half-filled 7 x 13 board at rest with no
// match: every candidate move tried once (falls, clears, chains), on one
// loaded preview and, for scale, loading the board for every try.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/random.h"
#include "game/board/board_preview.h"

namespace {

using board_rules::BoardModel;

// Single items, column by column up to a drawn height, colours drawn again
// until no item has two like neighbours.
BoardModel HalfFullBoard() {
  engine::Random random(7);
  BoardModel board(7, 13);
  for (int c = 0; c < board.width(); ++c) {
    const int height = random.Range(3, 8);
    for (int r = 0; r < height; ++r) {
      const int p = static_cast<int>(board.pieces.size());
      int colour = 0;
      do colour = random.Range(0, 5);
      while ((c > 0 && board.At(c - 1, r).colour == colour) || (r > 0 && board.At(c, r - 1).colour == colour));
      board.pieces.push_back({.originColumn = c, .heldItems = 1, .items = {{c, r, c, r, 0, colour}}});
      board.At(c, r) = {true, p, 0, colour};
    }
  }
  return board;
}

struct Move {
  int piece, column;
};
std::vector<Move> MovesOf(const BoardModel& board) {
  std::vector<Move> moves;
  for (int p = 0; p < static_cast<int>(board.pieces.size()); ++p) {
    const board_rules::Reach reach = board_rules::PieceReach(board, p);
    for (int x = reach.left; x <= reach.right; ++x)
      if (x != board.pieces[static_cast<std::size_t>(p)].originColumn) moves.push_back({p, x});
  }
  return moves;
}

void BM_PreviewEveryMoveLoadedOnce(benchmark::State& state) {
  const BoardModel board = HalfFullBoard();
  const std::vector<Move> moves = MovesOf(board);
  board_rules::MovePreview preview;
  for (auto _ : state) {
    preview.Load(board);
    for (const Move& m : moves) benchmark::DoNotOptimize(preview.Drag(m.piece, m.column));
  }
  state.counters["moves"] = static_cast<double>(moves.size());
}
BENCHMARK(BM_PreviewEveryMoveLoadedOnce)->Unit(benchmark::kMicrosecond);

void BM_PreviewEveryMoveLoadedEachTime(benchmark::State& state) {
  const BoardModel board = HalfFullBoard();
  const std::vector<Move> moves = MovesOf(board);
  board_rules::MovePreview preview;
  for (auto _ : state)
    for (const Move& m : moves) benchmark::DoNotOptimize(preview.Drag(board, m.piece, m.column));
  state.counters["moves"] = static_cast<double>(moves.size());
}
BENCHMARK(BM_PreviewEveryMoveLoadedEachTime)->Unit(benchmark::kMicrosecond);

}  // namespace
