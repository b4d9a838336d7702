#pragma once
// One cell of the board as the rules see it.
namespace board_rules {

inline constexpr int kNoPiece = -1;
// An item registered there belongs to no piece of the board (it is on its way
// out, or its piece is not listed yet).
inline constexpr int kForeignPiece = -2;

struct BoardCell {
  bool taken = false;    // its tile is marked occupied
  int piece = kNoPiece;  // the piece of the item registered there
  int item = 0;          // that item's index in its piece
  int colour = -1;       // that item's colour
};

}  // namespace board_rules
