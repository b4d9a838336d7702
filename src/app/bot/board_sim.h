#pragma once
// A small pure model of the colour grid that the level bot tries its moves
// on: pieces fall as rigid groups, every edge-connected group of three or more
// items of one colour (ids 0..9) is cleared, and a piece that lost items falls
// on as single items. No scene objects: a copy costs a few hundred bytes.
#include <vector>

namespace blockfuze::app::bot {

struct SimBoard {
  static constexpr int kEmpty = -1;
  static constexpr int kFuzeColour = 100;  // never matches

  SimBoard() = default;
  SimBoard(int columns, int rows);

  int width = 0;
  int height = 0;
  std::vector<int> colour;  // per cell, kEmpty when free; index c + r * width, row 0 at the bottom
  std::vector<int> piece;   // which piece holds the cell, kEmpty when free

  bool Contains(int c, int r) const { return c >= 0 && r >= 0 && c < width && r < height; }
  int ColourAt(int c, int r) const { return Contains(c, r) ? colour[Index(c, r)] : kEmpty; }
  int PieceAt(int c, int r) const { return Contains(c, r) ? piece[Index(c, r)] : kEmpty; }
  void Set(int c, int r, int pieceId, int colourId);
  std::size_t Index(int c, int r) const { return static_cast<std::size_t>(c + r * width); }
};

// Slide piece `pieceId` by `dx` columns, or fire the fuze item at (column, row)
// along its row (horizontal) or its column.
struct SimMove {
  bool fuze = false;
  int pieceId = SimBoard::kEmpty;
  int dx = 0;
  int column = 0;
  int row = 0;
  bool horizontal = true;
};

struct SimOutcome {
  bool valid = false;  // false when the slide leaves the board or hits another piece
  int cleared = 0;     // items taken off the board, falls and chains included
  int highest = 0;     // rows in use after the board settled
  int filled = 0;      // sum of the column heights after the board settled
};

// Lets everything fall and clears groups until nothing changes; adds the
// cleared items to `cleared`.
void SettleBoard(SimBoard& board, int& cleared);
// The move played on a copy of `board`.
SimOutcome Evaluate(const SimBoard& board, const SimMove& move);
// Whether `a` is the better outcome: clears more, else leaves the board lower.
bool Better(const SimOutcome& a, const SimOutcome& b);
bool SameScore(const SimOutcome& a, const SimOutcome& b);

}  // namespace blockfuze::app::bot
