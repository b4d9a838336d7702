#pragma once
// What the first level's tutorial lets the player do in each of its four
// steps: which of the level's pieces may be slid and the room of its origin,
// or, in the third step, only the fuze piece's tap. The board scene shows
// and enforces it; the board model refuses any other move.
#include <cstddef>

namespace board_rules::tutorial {

inline constexpr int kStepCount = 4;
// The steps are written for the first level's pieces: its list's entries 0,
// 7 and 5 are the taught ones.
inline constexpr std::size_t kTaught[] = {0, 7, 5};
inline constexpr std::size_t kPieceCount = 8;

struct Room {
  int min, max;
};
// The room of the taught piece's origin in steps 1 to 4.
inline constexpr Room kRooms[kStepCount] = {{1, 2}, {2, 3}, {3, 3}, {6, 7}};
// The taught piece of each step (an index into kTaught); -1: a fuze's tap.
inline constexpr int kTaughtOfStep[kStepCount] = {0, 1, -1, 2};

constexpr bool IsStep(int step) { return step >= 1 && step <= kStepCount; }

}  // namespace board_rules::tutorial
