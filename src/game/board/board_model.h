#pragma once
// The board as plain values, and the rules of a turn as functions over it:
// how far a piece may slide, where it lands, which items match, which a fuze
// blasts, how full the board is, whether it is locked, and what the feeder
// brings. No scene object: the board scene reads its arrays into a
// BoardModel and acts on the answers, and the same functions serve the level
// bot and the tests.
//
// Cells are [column, row], row 0 at the bottom; `height` counts the two entry
// rows on top of the playing area, and the cell grid has two spare rows
// above them, as the scene's arrays do.
#include <array>
#include <cstdint>
#include <vector>

#include "game/board/board_cell.h"
#include "game/state/level_data.h"

namespace board_rules {

// Colour ids 0..9 match; the fuze item's reserved id never does. Colours
// 0..4 are the goal colours, and a clear of four of them makes a fuze piece.
inline constexpr int kFuzeColour = 100;
inline constexpr int kMatchColourCount = zu::tarn::game::kItemColourCount;
inline constexpr int kFuzeMakingColourCount = zu::tarn::game::kGoalColorCount;
inline constexpr int kMinimumMatchCount = 3;
inline constexpr int kMinimumFuzeMatchCount = 4;

struct ModelItem {
  int column = 0, row = 0;            // the cell it is registered at
  int worldColumn = 0, worldRow = 0;  // the cell it stands on (where it is drawn, cut to whole cells)
  int localRow = 0;                   // its row in the piece's shape: 0, -1, ...
  int colour = 0;
};

struct ModelPiece {
  int originColumn = 0;  // where the piece stands, cut to a whole column
  int width = 1, height = 1;
  bool fuze = false;
  bool horizontal = true;  // a fuze's line
  int heldItems = 0;       // items it holds, set up or not
  // On the board's list of pieces. An item can be registered for a piece
  // that is not listed yet (a split-off piece for a moment): it blocks and
  // matches, but the piece does not count for fullness or a locked board.
  bool listed = true;
  std::vector<ModelItem> items;
};

class BoardModel {
 public:
  BoardModel() = default;
  BoardModel(int width, int height);
  // Every cell empty again, the pieces kept for reuse by the caller.
  void ClearCells();

  int width() const { return width_; }
  int height() const { return height_; }
  int rows() const { return height_ + 2; }
  bool Contains(int c, int r) const { return c >= 0 && r >= 0 && c < width_ && r < rows(); }
  // Outside the board a read sees an empty cell and a write goes nowhere.
  const BoardCell& At(int c, int r) const { return Contains(c, r) ? cells_[Index(c, r)] : kOutside; }
  BoardCell& At(int c, int r) {
    if (Contains(c, r)) return cells_[Index(c, r)];
    outsideScratch_ = {};
    return outsideScratch_;
  }

  // Column after column, each from row 0 up: rows() cells apiece.
  const std::vector<BoardCell>& cells() const { return cells_; }
  // The rows() cells of column `c`, which must be on the board.
  const BoardCell* Column(int c) const { return cells_.data() + Index(c, 0); }
  BoardCell* Column(int c) { return cells_.data() + Index(c, 0); }

  std::vector<ModelPiece> pieces;  // in the board's order

 private:
  static constexpr BoardCell kOutside{};
  std::size_t Index(int c, int r) const { return static_cast<std::size_t>(c * rows() + r); }

  int width_ = 0, height_ = 0;
  std::vector<BoardCell> cells_;
  BoardCell outsideScratch_;
};

// Where the item (piece, index) stands in a rule's answer.
struct ItemRef {
  int piece = kNoPiece;
  int item = 0;
  bool operator==(const ItemRef&) const = default;
};

// --- A piece's moves ---------------------------------------------------------
struct Reach {
  int left = 0, right = 0;  // origin columns
  bool stuck() const { return right == left || right == -1; }
};
// The origin columns piece `p` can slide between on the whole board.
Reach PieceReach(const BoardModel& board, int p);
// Its ends of reach within columns minX..maxX.
int LeftEnd(const BoardModel& board, int p, int minX);
int RightEnd(const BoardModel& board, int p, int maxX);

struct Landing {
  int row = 0;  // the origin row the piece falls to
  // Each item that meets something below it, in item order: the row it would
  // land on and its row in the shape.
  std::vector<std::array<int, 2>> blocked;
};
Landing LandingOf(const BoardModel& board, int p);
// Only the row, without the list.
int LandingRow(const BoardModel& board, int p);

// --- Two steps of a turn ------------------------------------------------------
// Written once for all who take them: the model's game, the move preview and
// the board scene's pieces.
// A pass's falls: lowest origin row first, equal rows in the board's list
// order. `pass` comes in list order and is sorted in place; `rowOf(entry)`
// is the entry's origin row. An insertion sort: stable, with no buffer, and
// quick on the few dozen pieces of a board.
template <class Entry, class RowOf>
void SortForFalls(std::vector<Entry>& pass, RowOf rowOf) {
  for (std::size_t i = 1; i < pass.size(); ++i) {
    const Entry entry = pass[i];
    const int row = rowOf(entry);
    std::size_t j = i;
    for (; j > 0 && rowOf(pass[j - 1]) > row; --j) pass[j] = pass[j - 1];
    pass[j] = entry;
  }
}

// What a piece becomes when it holds `items` and was set up with
// `itemsAtSetUp`: kept as it is (as many, or more: a fuze piece is set up with
// none, and a piece not set up yet counts none), gone (none left), or split
// into one-item pieces (fewer).
enum class AfterLoss { Keep, Leave, Split };
constexpr AfterLoss AfterItemsLeft(int items, int itemsAtSetUp) {
  if (items == itemsAtSetUp) return AfterLoss::Keep;
  if (items == 0) return AfterLoss::Leave;
  if (items > itemsAtSetUp) return AfterLoss::Keep;
  return AfterLoss::Split;
}

// A split step over the board's list, piece p becoming `outcomes[p]`: the
// kept pieces stay in list order (`keep(p)`, called in that order), and the
// one-item pieces of the split ones come after all of them (`split(p)`, piece
// after piece in list order, each listing its items in its own order). A
// piece that is gone takes no call.
template <class Keep, class Split>
void SplitStep(const std::vector<AfterLoss>& outcomes, Keep keep, Split split) {
  for (std::size_t p = 0; p < outcomes.size(); ++p)
    if (outcomes[p] == AfterLoss::Keep) keep(p);
  for (std::size_t p = 0; p < outcomes.size(); ++p)
    if (outcomes[p] == AfterLoss::Split) split(p);
}

// --- Matching ----------------------------------------------------------------
// A colour of which at least four items matched: a fuze piece is made where
// the first of them stood, and the clear counts twice.
struct FuzeSpot {
  ItemRef first;
  int colour = 0;
  int count = 0;
};
struct MatchResult {
  std::vector<std::vector<ItemRef>> groups;  // the items of each colour present, in cell order
  std::vector<ItemRef> matched;              // cleared, in the order they go
  std::vector<FuzeSpot> fuzeSpots;
};
// Every edge-connected group of at least three items of one colour; empty
// when fewer than three items match in all.
MatchResult FindMatches(const BoardModel& board);
// The search's working lists, kept by a caller that searches often.
struct MatchScratch {
  std::array<std::vector<ItemRef>, kMatchColourCount> byColour;
  std::vector<int> firstItem;  // by piece: its first item's place in the flags
  std::vector<char> matched, grownFlags;
  std::vector<int> indexAt;  // by cell: the item's index in its colour's group
  std::vector<ItemRef> grown;
  std::vector<int> frontier;
  std::vector<char> queued;
  std::vector<int> queuedList;
  std::vector<std::vector<ItemRef>> spareGroups;  // the result's lists out of use
};
// The same search into `result`, on the lists of `scratch`: nothing is
// allocated once they have grown to the board.
void FindMatches(const BoardModel& board, MatchScratch& scratch, MatchResult& result);
// A quick test that can only err towards yes: false means FindMatches clears
// nothing (three touching items always include one with two like neighbours).
bool MayMatch(const BoardModel& board);
// The same test on colour masks: per column, kMatchColourCount masks of a bit
// per row holding an item that can match (boards of at most kMaskRows rows).
// The colour of a cell that can match, or -1; and whether an item of colour
// `k` in column `c` has two like neighbours.
inline constexpr int kMaskRows = 64;
inline int MatchColour(const BoardCell& cell) {
  return cell.piece < 0 || cell.colour < 0 || cell.colour >= kMatchColourCount ? -1 : cell.colour;
}
inline bool TwoAlikeAt(const std::uint64_t* masks, int width, int c, int k) {
  const std::uint64_t* here = masks + c * kMatchColourCount + k;
  const std::uint64_t m = *here;
  if (!m) return false;
  const std::uint64_t left = c > 0 ? here[-kMatchColourCount] : 0;
  const std::uint64_t right = c + 1 < width ? here[kMatchColourCount] : 0;
  const std::uint64_t above = m >> 1, below = m << 1;
  const std::uint64_t two = (left & right) | ((left | right) & (above | below)) | (above & below);
  return (m & two) != 0;
}
// Whether `candidate` joins the group being grown: it is not in it yet and
// touches one of its items of the same colour.
bool JoinsGroup(const BoardModel& board, const ItemRef& candidate, const std::vector<ItemRef>& grown);

// --- Fuze blast --------------------------------------------------------------
struct FuzeLine {
  std::vector<ItemRef> ahead;   // right of (or above) the fuze, nearest first
  std::vector<ItemRef> behind;  // left of (or below) it, nearest first
};
FuzeLine FuzeTargets(const BoardModel& board, int column, int row, bool horizontal);

// --- Fullness ----------------------------------------------------------------
// The items held by all pieces as a percentage of the board's cells.
float Fullness(const BoardModel& board);
// An item stands in the top entry row.
bool TopRowTaken(const BoardModel& board);
// No piece can slide and no fuze piece is left (false for an empty board).
bool IsLocked(const BoardModel& board);

// --- Boosters ----------------------------------------------------------------
// What decides whether the player still has a booster to use: hammer (0),
// shuffle (1) and lightning (2) unlock at stored levels 2, 3 and 4; the
// first use is free, later ones cost their price; the hammer counts only
// while some piece holds more than one item.
struct BoosterState {
  int storedLevel = 1;
  int coins = 0;
  std::array<bool, 3> used{};  // the first use is behind the player
  int boosterPrice = 100, lightningPrice = 250;
  bool hammerWouldSplit = false;
};
bool CanUseABooster(const BoosterState& state);

}  // namespace board_rules
