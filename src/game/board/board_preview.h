#pragma once
// A move tried out on the board: the falls, clears and splits it sets off
// until nothing changes, without the feeder. The level bot scores its
// candidate moves so, with the board's own rules.
#include <array>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/board/board_model.h"

namespace board_rules {

struct MoveScore {
  int cleared = 0;  // items taken off the board, chains included
  int highest = 0;  // rows in use afterwards
  int filled = 0;   // the column heights afterwards, summed
};

// Holds one board, loaded once for a turn's many tries: each try plays on it
// in place and is undone afterwards. On a loaded board at rest and with no
// match, only the pieces over the columns a try changed are asked to fall,
// and only around those columns can a match start.
class MovePreview {
 public:
  void Load(const BoardModel& board);
  // Piece `p` of the loaded board slid to origin column `column`.
  MoveScore Drag(int p, int column);
  // The fuze piece `p` of the loaded board tapped.
  MoveScore Tap(int p);

  // The same on `board`, loaded first.
  MoveScore Drag(const BoardModel& board, int p, int column);
  MoveScore Tap(const BoardModel& board, int p);

 private:
  MoveScore Settle(int cleared);
  void Fall();
  void Remove(const std::vector<ItemRef>& refs);
  void Recount();
  void Shift(int p, int dx, int dy);
  void Touch(int column, int row);
  bool MayMatchNow() const;
  void SortByRow();
  void Undo();
  void Resize(std::vector<ModelPiece>& pieces, std::size_t count);
  void Copy(const BoardModel& from, BoardModel& to);

  BoardModel base_;            // as loaded
  BoardModel board_;           // the try's board; equal to base_ between tries
  bool baseAtRest_ = false;    // no piece of base_ would fall
  bool baseQuiet_ = false;     // no match could start on base_
  bool baseCounted_ = false;   // base_'s cells are what its pieces register
  std::vector<int> baseTops_;  // base_'s column heights
  // A piece in the order of a fall: lowest origin row first, equal rows in
  // board order; `top` is its highest item's row as sorted.
  struct Queued {
    int row = 0, piece = 0, top = 0;
  };
  std::vector<Queued> baseOrder_;  // of base_
  // By column, a bit per place in the order holding a piece with an item
  // there (at most 64 pieces; more are all looked at); `due_` has a bit per
  // place a fall must look at.
  std::vector<std::uint64_t> columnPlaces_, baseColumnPlaces_;
  std::vector<int> placeOf_, basePlaceOf_;  // by piece
  std::uint64_t due_ = 0;
  bool placesFit_ = false;

  // Per column and colour, a bit per row holding an item of that colour
  // (boards of at most 64 rows and columns; larger ones use the item scan).
  std::vector<std::uint64_t> masks_, baseMasks_;
  std::vector<std::uint64_t> takenRows_, baseTakenRows_;  // by column, a bit per taken row
  bool useMasks_ = false;
  // Per colour, a bit per column where a cell of it was written in this try.
  std::array<std::uint64_t, kMatchColourCount> written_{};

  // What a try changed, to undo it.
  std::vector<char> touched_;  // by column
  std::vector<int> touchedColumns_;
  std::vector<int> lowestChange_;  // by column: its lowest changed row
  int lowestAnyChange_ = INT_MAX;  // the lowest of them
  std::vector<char> moved_;        // by piece of the try's board: it moved or split off
  std::vector<char> keptMoved_;
  std::vector<int> movedPieces_;  // of base_, before any item left
  bool restructured_ = false;     // items left: the pieces come back whole

  std::vector<Queued> order_;
  std::vector<int> firstItem_;
  std::vector<char> gone_;
  std::vector<AfterLoss> afterLoss_;  // by piece
  std::vector<ModelPiece> kept_;
  std::vector<ModelPiece> spare_;  // pieces out of use, kept for their item lists
  std::vector<ItemRef> hit_;
  MatchScratch matchScratch_;
  MatchResult found_;
};

// Clears more; else leaves the board lower; else fuller columns lower.
bool Better(const MoveScore& a, const MoveScore& b);

}  // namespace board_rules
