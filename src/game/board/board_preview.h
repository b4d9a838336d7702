#pragma once
// A move tried out on a copy of the board: the falls, clears and splits it
// sets off until nothing changes, without the feeder. The level bot scores
// its candidate moves so, with the board's own rules.
#include <vector>

#include "game/board/board_model.h"

namespace board_rules {

struct MoveScore {
  int cleared = 0;  // items taken off the board, chains included
  int highest = 0;  // rows in use afterwards
  int filled = 0;   // the column heights afterwards, summed
};

// Keeps its copy of the board and its lists from one try to the next, so
// scoring the many moves of a turn allocates almost nothing.
class MovePreview {
 public:
  // Piece `p` of `board` slid to origin column `column`.
  MoveScore Drag(const BoardModel& board, int p, int column);
  // The fuze piece `p` of `board` tapped.
  MoveScore Tap(const BoardModel& board, int p);

 private:
  MoveScore Settle(int cleared);
  void Fall();
  void Remove(const std::vector<ItemRef>& refs);

  BoardModel board_;
  std::vector<std::pair<int, int>> order_;  // (origin row, piece)
  std::vector<int> firstItem_;
  std::vector<char> gone_;
  std::vector<ModelPiece> kept_;
  std::vector<ItemRef> hit_;
};

// Clears more; else leaves the board lower; else fuller columns lower.
bool Better(const MoveScore& a, const MoveScore& b);

}  // namespace board_rules
