#include "game/board/board_preview.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <tuple>

namespace board_rules {
namespace {

constexpr int kMaskColumns = 64;
constexpr std::size_t kMaskPlaces = 64;

// An item one row below the origin has localRow -1, so row 4 gives 4 - (-1) = 5.
int OriginRow(const ModelPiece& piece) {
  return piece.items.empty() ? 0 : piece.items.front().row - piece.items.front().localRow;
}

BoardCell CellOf(const BoardModel& board, int p, int k, const ModelItem& it) {
  return {it.row < board.height(), p, k, it.colour};
}

// The highest taken row of column `c`, plus one.
int TopOf(const BoardModel& board, int c) {
  const BoardCell* column = board.Column(c);
  for (int r = board.height(); r > 0; --r)
    if (column[r - 1].taken) return r;
  return 0;
}

// The colour masks of column `c`, and its taken rows as a mask.
void MasksOf(const BoardModel& board, int c, std::uint64_t* masks, std::uint64_t& taken) {
  std::fill(masks, masks + kMatchColourCount, 0);
  taken = 0;
  const BoardCell* column = board.Column(c);
  for (int r = 0; r < board.rows(); ++r) {
    const int colour = MatchColour(column[r]);
    if (colour >= 0) masks[colour] |= std::uint64_t{1} << r;
    if (column[r].taken) taken |= std::uint64_t{1} << r;
  }
}

// TopOf on a mask of taken rows.
int TopOfRows(const BoardModel& board, std::uint64_t taken) {
  const std::uint64_t playing = taken & ((std::uint64_t{1} << board.height()) - 1);
  return kMaskRows - std::countl_zero(playing);
}

// Every piece at rest: none would fall.
bool AtRest(const BoardModel& board) {
  for (int p = 0; p < static_cast<int>(board.pieces.size()); ++p) {
    const ModelPiece& piece = board.pieces[static_cast<std::size_t>(p)];
    if (!piece.items.empty() && OriginRow(piece) != LandingRow(board, p)) return false;
  }
  return true;
}

// The cells are those the pieces register, and nothing else.
bool Counted(const BoardModel& board) {
  std::size_t items = 0;
  for (std::size_t p = 0; p < board.pieces.size(); ++p)
    for (std::size_t k = 0; k < board.pieces[p].items.size(); ++k) {
      const ModelItem& it = board.pieces[p].items[k];
      if (!board.Contains(it.column, it.row)) continue;
      const BoardCell& cell = board.At(it.column, it.row);
      const BoardCell want = CellOf(board, static_cast<int>(p), static_cast<int>(k), it);
      if (cell.taken != want.taken || cell.piece != want.piece || cell.item != want.item || cell.colour != want.colour)
        return false;
      ++items;
    }
  std::size_t used = 0;
  for (const BoardCell& cell : board.cells()) used += cell.taken || cell.piece != kNoPiece;
  return used == items;
}

}  // namespace

// Pieces past the new count keep their item lists among the spares, and a
// board that grows takes them back: copies between boards of one size then
// allocate nothing.
void MovePreview::Resize(std::vector<ModelPiece>& pieces, std::size_t count) {
  for (; pieces.size() > count; pieces.pop_back()) spare_.push_back(std::move(pieces.back()));
  for (; pieces.size() < count; spare_.pop_back()) {
    if (spare_.empty()) {
      pieces.resize(count);
      break;
    }
    pieces.push_back(std::move(spare_.back()));
  }
}

void MovePreview::Copy(const BoardModel& from, BoardModel& to) {
  if (to.width() != from.width() || to.height() != from.height()) {
    to = from;
    return;
  }
  std::copy(from.cells().begin(), from.cells().end(), to.Column(0));
  Resize(to.pieces, from.pieces.size());
  std::copy(from.pieces.begin(), from.pieces.end(), to.pieces.begin());
}

void MovePreview::Load(const BoardModel& board) {
  Copy(board, base_);
  Copy(board, board_);
  const int width = board.width();
  baseTops_.resize(static_cast<std::size_t>(width));
  useMasks_ = board.rows() <= kMaskRows && width <= kMaskColumns;
  if (!useMasks_)
    for (int c = 0; c < width; ++c) baseTops_[static_cast<std::size_t>(c)] = TopOf(board, c);
  written_.fill(0);
  if (useMasks_) {
    baseMasks_.resize(static_cast<std::size_t>(width) * kMatchColourCount);
    baseTakenRows_.resize(static_cast<std::size_t>(width));
    for (int c = 0; c < width; ++c)
      MasksOf(board, c, baseMasks_.data() + c * kMatchColourCount, baseTakenRows_[static_cast<std::size_t>(c)]);
    masks_ = baseMasks_;
    takenRows_ = baseTakenRows_;
    for (int c = 0; c < width; ++c)
      baseTops_[static_cast<std::size_t>(c)] = TopOfRows(board, baseTakenRows_[static_cast<std::size_t>(c)]);
  }
  baseAtRest_ = AtRest(board);
  // The masks hold every cell an item could match from, so their test says
  // no only where the item scan would.
  baseQuiet_ = false;
  baseQuiet_ = !MayMatchNow();
  baseCounted_ = Counted(board);
  touched_.assign(static_cast<std::size_t>(width), 0);
  touchedColumns_.clear();
  lowestChange_.assign(static_cast<std::size_t>(width), INT_MAX);
  lowestAnyChange_ = INT_MAX;
  moved_.assign(board.pieces.size(), 0);
  movedPieces_.clear();
  restructured_ = false;
  SortByRow();
  baseOrder_ = order_;
  baseColumnPlaces_ = columnPlaces_;
  basePlaceOf_ = placeOf_;
}

inline void MovePreview::Touch(int column, int row) {
  if (column < 0 || column >= board_.width()) return;
  int& lowest = lowestChange_[static_cast<std::size_t>(column)];
  lowest = std::min(lowest, row);
  lowestAnyChange_ = std::min(lowestAnyChange_, row);
  if (touched_[static_cast<std::size_t>(column)]) return;
  touched_[static_cast<std::size_t>(column)] = 1;
  touchedColumns_.push_back(column);
  due_ |= columnPlaces_[static_cast<std::size_t>(column)];
}

// The pass's order (board_model.h).
void MovePreview::SortByRow() {
  order_.clear();
  for (int p = 0; p < static_cast<int>(board_.pieces.size()); ++p) {
    const ModelPiece& piece = board_.pieces[static_cast<std::size_t>(p)];
    int top = INT_MIN;
    for (const ModelItem& it : piece.items) top = std::max(top, it.worldRow);
    order_.push_back({OriginRow(piece), p, top});
  }
  SortForFalls(order_, [](const Queued& q) { return q.row; });
  // Which places in the order stand over each column, and which the next
  // fall must look at: the moved pieces and those over a changed column.
  const int width = board_.width();
  columnPlaces_.assign(static_cast<std::size_t>(width), 0);
  placeOf_.resize(board_.pieces.size());
  due_ = 0;
  placesFit_ = order_.size() <= kMaskPlaces;
  if (!placesFit_) return;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const int p = order_[i].piece;
    const std::uint64_t bit = std::uint64_t{1} << i;
    placeOf_[static_cast<std::size_t>(p)] = static_cast<int>(i);
    for (const ModelItem& it : board_.pieces[static_cast<std::size_t>(p)].items)
      if (it.column >= 0 && it.column < width) columnPlaces_[static_cast<std::size_t>(it.column)] |= bit;
    if (moved_[static_cast<std::size_t>(p)]) due_ |= bit;
  }
  for (const int c : touchedColumns_) due_ |= columnPlaces_[static_cast<std::size_t>(c)];
}

// Moves piece `p` and its cells; the others' cells stay as they are.
void MovePreview::Shift(int p, int dx, int dy) {
  ModelPiece& piece = board_.pieces[static_cast<std::size_t>(p)];
  if (!moved_[static_cast<std::size_t>(p)]) {
    moved_[static_cast<std::size_t>(p)] = 1;
    if (!restructured_) movedPieces_.push_back(p);
    if (placesFit_) due_ |= std::uint64_t{1} << placeOf_[static_cast<std::size_t>(p)];
  }
  const auto write = [this](int c, int r, const BoardCell& cell) {
    if (!board_.Contains(c, r)) return;
    Touch(c, r);
    BoardCell& at = board_.Column(c)[r];
    if (useMasks_) {
      std::uint64_t* masks = masks_.data() + c * kMatchColourCount;
      const std::uint64_t bit = std::uint64_t{1} << r;
      if (const int old = MatchColour(at); old >= 0) masks[old] &= ~bit;
      if (const int now = MatchColour(cell); now >= 0) {
        masks[now] |= bit;
        written_[static_cast<std::size_t>(now)] |= std::uint64_t{1} << c;
      }
      std::uint64_t& taken = takenRows_[static_cast<std::size_t>(c)];
      taken = cell.taken ? taken | bit : taken & ~bit;
    }
    at = cell;
  };
  for (const ModelItem& it : piece.items) write(it.column, it.row, {});
  piece.originColumn += dx;
  for (std::size_t k = 0; k < piece.items.size(); ++k) {
    ModelItem& it = piece.items[k];
    it.column += dx;
    it.worldColumn += dx;
    it.row += dy;
    it.worldRow += dy;
    write(it.column, it.row, CellOf(board_, p, static_cast<int>(k), it));
  }
}

// The cells again from the pieces, after items left.
void MovePreview::Recount() {
  board_.ClearCells();
  for (std::size_t p = 0; p < board_.pieces.size(); ++p)
    for (std::size_t k = 0; k < board_.pieces[p].items.size(); ++k) {
      const ModelItem& it = board_.pieces[p].items[k];
      board_.At(it.column, it.row) = CellOf(board_, static_cast<int>(p), static_cast<int>(k), it);
    }
  // Cells the pieces did not register are gone now, wherever they were.
  if (!baseCounted_) {
    for (int c = 0; c < board_.width(); ++c) Touch(c, 0);
    written_.fill(~std::uint64_t{0});
  }
  if (useMasks_)
    for (const int c : touchedColumns_)
      MasksOf(board_, c, masks_.data() + c * kMatchColourCount, takenRows_[static_cast<std::size_t>(c)]);
}

// Every piece, lowest first (equal heights in board order), falls as far as
// it goes. On a loaded board at rest, a piece that has not moved and under
// none of whose items a cell changed stays where it is: its landing reads
// only the cells below its items.
void MovePreview::Fall() {
  const bool all = !baseAtRest_;
  const auto fall = [this, all](const Queued& queued) {
    const int p = queued.piece;
    const ModelPiece& piece = board_.pieces[static_cast<std::size_t>(p)];
    if (piece.items.empty()) return;
    // Unmoved, its items stand where they were sorted: all at or below the
    // lowest change leaves every cell under them as it was.
    const bool moved = moved_[static_cast<std::size_t>(p)] != 0;
    if (!all && !moved && queued.top <= lowestAnyChange_) return;
    if (!all && !moved && std::none_of(piece.items.begin(), piece.items.end(), [this](const ModelItem& it) {
          return it.column >= 0 && it.column < board_.width() &&
                 lowestChange_[static_cast<std::size_t>(it.column)] < it.worldRow;
        }))
      return;
    const int d = OriginRow(piece) - LandingRow(board_, p);
    if (d != 0) Shift(p, 0, -d);
  };
  if (all || !placesFit_) {
    for (const Queued& queued : order_) fall(queued);
    return;
  }
  // The others would stay: no cell under them changed, and none will before
  // their turn, which comes in order as a fall touches their columns.
  for (std::uint64_t left = due_; left;) {
    const int i = std::countr_zero(left);
    fall(order_[static_cast<std::size_t>(i)]);
    left = i + 1 == kMaskPlaces ? 0 : due_ & (~std::uint64_t{0} << (i + 1));
  }
}

// Whether a match may start. On a loaded board with none, only an item of a
// colour written since, in or beside a column it was written in, can have two
// like neighbours: leaving cells take neighbours away, never give them.
bool MovePreview::MayMatchNow() const {
  if (!useMasks_) return MayMatch(board_);
  const int width = board_.width();
  const std::uint64_t columns = width == kMaskColumns ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
  for (int k = 0; k < kMatchColourCount; ++k) {
    std::uint64_t near = baseQuiet_ ? written_[static_cast<std::size_t>(k)] : columns;
    if (!near) continue;
    near = (near | (near << 1) | (near >> 1)) & columns;
    for (; near; near &= near - 1)
      if (TwoAlikeAt(masks_.data(), width, std::countr_zero(near), k)) return true;
  }
  return false;
}

// Takes the items out and splits the pieces that lost some into single
// items, listed after the pieces kept, as the game's split step does. On a
// board between turns every piece holds what it was set up with (a fuze
// piece that loses its item is gone), so its count before the removal stands
// for the one at set-up.
void MovePreview::Remove(const std::vector<ItemRef>& refs) {
  restructured_ = true;
  std::vector<ModelPiece>& pieces = board_.pieces;
  firstItem_.assign(pieces.size() + 1, 0);
  for (std::size_t p = 0; p < pieces.size(); ++p)
    firstItem_[p + 1] = firstItem_[p] + static_cast<int>(pieces[p].items.size());
  gone_.assign(static_cast<std::size_t>(firstItem_.back()), 0);
  for (const ItemRef& ref : refs) {
    gone_[static_cast<std::size_t>(firstItem_[static_cast<std::size_t>(ref.piece)] + ref.item)] = 1;
    const ModelItem& it = pieces[static_cast<std::size_t>(ref.piece)].items[static_cast<std::size_t>(ref.item)];
    Touch(it.column, it.row);
  }
  afterLoss_.resize(pieces.size());
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    const auto held = static_cast<int>(pieces[p].items.size());
    const char* gone = gone_.data() + firstItem_[p];
    afterLoss_[p] = AfterItemsLeft(held - static_cast<int>(std::count(gone, gone + held, 1)), held);
  }

  std::size_t used = 0;
  keptMoved_.clear();
  // A split-off item has not come to rest alone yet.
  const auto slot = [this, &used](bool moved) -> ModelPiece& {
    if (used == kept_.size()) Resize(kept_, used + 1);
    keptMoved_.push_back(moved);
    return kept_[used++];
  };
  SplitStep(
      afterLoss_, [&](std::size_t p) { std::swap(slot(moved_[p] != 0), pieces[p]); },
      [&](std::size_t p) {
        const ModelPiece& piece = pieces[p];
        const char* gone = gone_.data() + firstItem_[p];
        for (std::size_t k = 0; k < piece.items.size(); ++k) {
          if (gone[k]) continue;
          ModelPiece& single = slot(true);
          single = ModelPiece{.originColumn = piece.items[k].column, .heldItems = 1, .items = std::move(single.items)};
          single.items.clear();
          single.items.push_back(piece.items[k]);
          single.items.back().localRow = 0;
        }
      });
  // The old list becomes the spare one, its item lists kept for reuse.
  std::swap(pieces, kept_);
  Resize(pieces, used);
  std::swap(moved_, keptMoved_);
  Recount();
  SortByRow();
}

MoveScore MovePreview::Settle(int cleared) {
  MoveScore score;
  score.cleared = cleared;
  for (;;) {
    Fall();
    if (!MayMatchNow()) break;
    FindMatches(board_, matchScratch_, found_);
    if (found_.matched.empty()) break;
    score.cleared += static_cast<int>(found_.matched.size());
    Remove(found_.matched);
  }
  for (int c = 0; c < board_.width(); ++c) {
    const auto at = static_cast<std::size_t>(c);
    const int top = !touched_[at] ? baseTops_[at] : useMasks_ ? TopOfRows(board_, takenRows_[at]) : TopOf(board_, c);
    score.filled += top;
    score.highest = std::max(score.highest, top);
  }
  Undo();
  return score;
}

// The board back as loaded: the changed columns' cells and masks and the
// pieces that moved, or the whole board once items left.
void MovePreview::Undo() {
  const int rows = board_.rows();
  // Once items left, every cell may name its piece by another index.
  if (restructured_) Copy(base_, board_);
  for (const int c : touchedColumns_) {
    if (!restructured_) std::copy_n(base_.Column(c), rows, board_.Column(c));
    if (useMasks_) {
      std::copy_n(baseMasks_.begin() + c * kMatchColourCount, kMatchColourCount,
                  masks_.begin() + c * kMatchColourCount);
      takenRows_[static_cast<std::size_t>(c)] = baseTakenRows_[static_cast<std::size_t>(c)];
    }
    touched_[static_cast<std::size_t>(c)] = 0;
    lowestChange_[static_cast<std::size_t>(c)] = INT_MAX;
  }
  lowestAnyChange_ = INT_MAX;
  touchedColumns_.clear();
  written_.fill(0);
  due_ = 0;
  if (restructured_) {
    moved_.assign(base_.pieces.size(), 0);
    order_ = baseOrder_;
    columnPlaces_ = baseColumnPlaces_;
    placeOf_ = basePlaceOf_;
    placesFit_ = order_.size() <= kMaskPlaces;
  } else {
    for (const int p : movedPieces_) {
      board_.pieces[static_cast<std::size_t>(p)] = base_.pieces[static_cast<std::size_t>(p)];
      moved_[static_cast<std::size_t>(p)] = 0;
    }
  }
  movedPieces_.clear();
  restructured_ = false;
}

MoveScore MovePreview::Drag(int p, int column) {
  Shift(p, column - board_.pieces[static_cast<std::size_t>(p)].originColumn, 0);
  return Settle(0);
}

MoveScore MovePreview::Tap(int p) {
  ModelPiece& piece = board_.pieces[static_cast<std::size_t>(p)];
  const ModelItem fuze = piece.items.front();
  const bool horizontal = piece.horizontal;
  restructured_ = true;
  piece.items.clear();
  Touch(fuze.column, fuze.row);
  Recount();
  const FuzeLine line = FuzeTargets(board_, fuze.column, fuze.row, horizontal);
  hit_ = line.ahead;
  hit_.insert(hit_.end(), line.behind.begin(), line.behind.end());
  Remove(hit_);
  return Settle(static_cast<int>(hit_.size()));
}

MoveScore MovePreview::Drag(const BoardModel& board, int p, int column) {
  Load(board);
  return Drag(p, column);
}

MoveScore MovePreview::Tap(const BoardModel& board, int p) {
  Load(board);
  return Tap(p);
}

// Heights are negated so that lower wins: with equal clears, highest 5 beats 6 because -5 > -6.
bool Better(const MoveScore& a, const MoveScore& b) {
  return std::tuple(a.cleared, -a.highest, -a.filled) > std::tuple(b.cleared, -b.highest, -b.filled);
}

}  // namespace board_rules
