#include "game/board/board_preview.h"

#include <algorithm>
#include <tuple>

namespace board_rules {
namespace {

int OriginRow(const ModelPiece& piece) {
  return piece.items.empty() ? 0 : piece.items.front().row - piece.items.front().localRow;
}

// The cells again from the pieces, after items moved or left.
void Recount(BoardModel& board) {
  for (int c = 0; c < board.width(); ++c)
    for (int r = 0; r < board.rows(); ++r) board.At(c, r) = {};
  for (std::size_t p = 0; p < board.pieces.size(); ++p)
    for (std::size_t k = 0; k < board.pieces[p].items.size(); ++k) {
      const ModelItem& it = board.pieces[p].items[k];
      BoardCell& cell = board.At(it.column, it.row);
      cell = {it.row < board.height(), static_cast<int>(p), static_cast<int>(k), it.colour};
    }
}

void Shift(ModelPiece& piece, int dx, int dy) {
  piece.originColumn += dx;
  for (ModelItem& it : piece.items) {
    it.column += dx;
    it.worldColumn += dx;
    it.row += dy;
    it.worldRow += dy;
  }
}

// Every piece, lowest first, falls as far as it goes.
void Fall(BoardModel& board) {
  std::vector<int> order;
  for (int p = 0; p < static_cast<int>(board.pieces.size()); ++p) order.push_back(p);
  std::stable_sort(order.begin(), order.end(), [&board](int a, int b) {
    return OriginRow(board.pieces[static_cast<std::size_t>(a)]) < OriginRow(board.pieces[static_cast<std::size_t>(b)]);
  });
  for (const int p : order) {
    ModelPiece& piece = board.pieces[static_cast<std::size_t>(p)];
    if (piece.items.empty()) continue;
    const int d = OriginRow(piece) - LandingRow(board, p);
    if (d == 0) continue;
    // Only this piece's cells change.
    for (const ModelItem& it : piece.items) board.At(it.column, it.row) = {};
    Shift(piece, 0, -d);
    for (std::size_t k = 0; k < piece.items.size(); ++k) {
      const ModelItem& it = piece.items[k];
      board.At(it.column, it.row) = {it.row < board.height(), p, static_cast<int>(k), it.colour};
    }
  }
}

// Takes the items out and splits the pieces that lost some into single items.
void Remove(BoardModel& board, const std::vector<ItemRef>& refs) {
  std::vector<std::vector<bool>> gone(board.pieces.size());
  for (std::size_t p = 0; p < board.pieces.size(); ++p) gone[p].assign(board.pieces[p].items.size(), false);
  for (const ItemRef& ref : refs) gone[static_cast<std::size_t>(ref.piece)][static_cast<std::size_t>(ref.item)] = true;
  std::vector<ModelPiece> kept;
  for (std::size_t p = 0; p < board.pieces.size(); ++p) {
    ModelPiece& piece = board.pieces[p];
    std::vector<ModelItem> left;
    for (std::size_t k = 0; k < piece.items.size(); ++k)
      if (!gone[p][k]) left.push_back(piece.items[k]);
    if (left.size() == piece.items.size()) {
      kept.push_back(std::move(piece));
      continue;
    }
    for (ModelItem it : left) {
      ModelPiece single;
      single.originColumn = it.column;
      it.localRow = 0;
      single.items.push_back(it);
      single.heldItems = 1;
      kept.push_back(std::move(single));
    }
  }
  board.pieces = std::move(kept);
  Recount(board);
}

MoveScore Settle(BoardModel& board, int cleared) {
  MoveScore score;
  score.cleared = cleared;
  for (;;) {
    Fall(board);
    if (!MayMatch(board)) break;
    const MatchResult found = FindMatches(board);
    if (found.matched.empty()) break;
    score.cleared += static_cast<int>(found.matched.size());
    Remove(board, found.matched);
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

}  // namespace

MoveScore PreviewDrag(BoardModel board, int p, int column) {
  ModelPiece& piece = board.pieces[static_cast<std::size_t>(p)];
  Shift(piece, column - piece.originColumn, 0);
  Recount(board);
  return Settle(board, 0);
}

MoveScore PreviewTap(BoardModel board, int p) {
  const ModelItem fuze = board.pieces[static_cast<std::size_t>(p)].items.front();
  board.pieces[static_cast<std::size_t>(p)].items.clear();
  Recount(board);
  const FuzeLine line = FuzeTargets(board, fuze.column, fuze.row, board.pieces[static_cast<std::size_t>(p)].horizontal);
  std::vector<ItemRef> hit = line.ahead;
  hit.insert(hit.end(), line.behind.begin(), line.behind.end());
  Remove(board, hit);
  return Settle(board, static_cast<int>(hit.size()));
}

bool Better(const MoveScore& a, const MoveScore& b) {
  return std::tuple(a.cleared, -a.highest, -a.filled) > std::tuple(b.cleared, -b.highest, -b.filled);
}

}  // namespace board_rules
