#pragma once
// A move tried out on a copy of the board: the falls, clears and splits it
// sets off until nothing changes, without the feeder. The level bot scores
// its candidate moves so, with the board's own rules.
#include "game/board/board_model.h"

namespace board_rules {

struct MoveScore {
  int cleared = 0;  // items taken off the board, chains included
  int highest = 0;  // rows in use afterwards
  int filled = 0;   // the column heights afterwards, summed
};

// Piece `p` slid to origin column `column`.
MoveScore PreviewDrag(BoardModel board, int p, int column);
// The fuze piece `p` tapped.
MoveScore PreviewTap(BoardModel board, int p);
// Clears more; else leaves the board lower; else fuller columns lower.
bool Better(const MoveScore& a, const MoveScore& b);

}  // namespace board_rules
