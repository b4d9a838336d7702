#include "game/board/board_preview.h"

#include <algorithm>
#include <tuple>

namespace board_rules {
namespace {

int OriginRow(const ModelPiece& piece) {
  return piece.items.empty() ? 0 : piece.items.front().row - piece.items.front().localRow;
}

BoardCell CellOf(const BoardModel& board, int p, int k, const ModelItem& it) {
  return {it.row < board.height(), p, k, it.colour};
}

// The cells again from the pieces, after items moved or left.
void Recount(BoardModel& board) {
  board.ClearCells();
  for (std::size_t p = 0; p < board.pieces.size(); ++p)
    for (std::size_t k = 0; k < board.pieces[p].items.size(); ++k) {
      const ModelItem& it = board.pieces[p].items[k];
      board.At(it.column, it.row) = CellOf(board, static_cast<int>(p), static_cast<int>(k), it);
    }
}

// Moves piece `p` and its cells; the others' cells stay as they are.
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
    board.At(it.column, it.row) = CellOf(board, p, static_cast<int>(k), it);
  }
}

}  // namespace

// Every piece, lowest first (equal heights in board order), falls as far as
// it goes.
void MovePreview::Fall() {
  order_.clear();
  for (int p = 0; p < static_cast<int>(board_.pieces.size()); ++p) {
    order_.emplace_back(OriginRow(board_.pieces[static_cast<std::size_t>(p)]), p);
    // Insertion keeps equal rows in board order; the lists are short.
    for (std::size_t j = order_.size() - 1; j > 0 && order_[j - 1].first > order_[j].first; --j)
      std::swap(order_[j - 1], order_[j]);
  }
  for (const auto& [row, p] : order_) {
    const ModelPiece& piece = board_.pieces[static_cast<std::size_t>(p)];
    if (piece.items.empty()) continue;
    const int d = OriginRow(piece) - LandingRow(board_, p);
    if (d != 0) Shift(board_, p, 0, -d);
  }
}

// Takes the items out and splits the pieces that lost some into single
// items, in place of the piece.
void MovePreview::Remove(const std::vector<ItemRef>& refs) {
  std::vector<ModelPiece>& pieces = board_.pieces;
  firstItem_.assign(pieces.size() + 1, 0);
  for (std::size_t p = 0; p < pieces.size(); ++p)
    firstItem_[p + 1] = firstItem_[p] + static_cast<int>(pieces[p].items.size());
  gone_.assign(static_cast<std::size_t>(firstItem_.back()), 0);
  for (const ItemRef& ref : refs)
    gone_[static_cast<std::size_t>(firstItem_[static_cast<std::size_t>(ref.piece)] + ref.item)] = 1;

  std::size_t used = 0;
  const auto slot = [this, &used]() -> ModelPiece& {
    if (used == kept_.size()) kept_.emplace_back();
    return kept_[used++];
  };
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    ModelPiece& piece = pieces[p];
    const char* gone = gone_.data() + firstItem_[p];
    if (std::find(gone, gone + piece.items.size(), 1) == gone + piece.items.size()) {
      std::swap(slot(), piece);
      continue;
    }
    for (std::size_t k = 0; k < piece.items.size(); ++k) {
      if (gone[k]) continue;
      ModelPiece& single = slot();
      single = ModelPiece{.originColumn = piece.items[k].column, .heldItems = 1, .items = std::move(single.items)};
      single.items.clear();
      single.items.push_back(piece.items[k]);
      single.items.back().localRow = 0;
    }
  }
  // The old list becomes the spare one, its item lists kept for reuse.
  std::swap(pieces, kept_);
  pieces.resize(used);
  Recount(board_);
}

MoveScore MovePreview::Settle(int cleared) {
  MoveScore score;
  score.cleared = cleared;
  for (;;) {
    Fall();
    if (!MayMatch(board_)) break;
    const MatchResult found = FindMatches(board_);
    if (found.matched.empty()) break;
    score.cleared += static_cast<int>(found.matched.size());
    Remove(found.matched);
  }
  for (int c = 0; c < board_.width(); ++c) {
    int top = 0;
    for (int r = 0; r < board_.height(); ++r)
      if (board_.At(c, r).taken) top = r + 1;
    score.filled += top;
    score.highest = std::max(score.highest, top);
  }
  return score;
}

MoveScore MovePreview::Drag(const BoardModel& board, int p, int column) {
  board_ = board;
  Shift(board_, p, column - board_.pieces[static_cast<std::size_t>(p)].originColumn, 0);
  return Settle(0);
}

MoveScore MovePreview::Tap(const BoardModel& board, int p) {
  board_ = board;
  ModelPiece& piece = board_.pieces[static_cast<std::size_t>(p)];
  const ModelItem fuze = piece.items.front();
  piece.items.clear();
  Recount(board_);
  const FuzeLine line = FuzeTargets(board_, fuze.column, fuze.row, piece.horizontal);
  hit_ = line.ahead;
  hit_.insert(hit_.end(), line.behind.begin(), line.behind.end());
  Remove(hit_);
  return Settle(static_cast<int>(hit_.size()));
}

bool Better(const MoveScore& a, const MoveScore& b) {
  return std::tuple(a.cleared, -a.highest, -a.filled) > std::tuple(b.cleared, -b.highest, -b.filled);
}

}  // namespace board_rules
