/*
 * Plays one move on a copy of the board and scores what is left once it settles. Evaluate applies
 * the slide or the fuze, SettleBoard then alternates falling and clearing until a round clears
 * nothing, and the column heights are read last. Better ranks two such results.
 */
#include "app/bot/board_sim.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace blockfuze::app::bot {
namespace {

constexpr int kMatchColours = 10;
constexpr int kMinimumMatch = 3;

// Drops piece `id` by one row when every cell under it is free or its own.
bool DropOnce(SimBoard& b, int id) {
  std::vector<std::pair<int, int>> cells;
  for (int r = 0; r < b.height; ++r)
    for (int c = 0; c < b.width; ++c)
      if (b.PieceAt(c, r) == id) {
        if (r == 0) return false;
        const int below = b.PieceAt(c, r - 1);
        if (below != SimBoard::kEmpty && below != id) return false;
        cells.emplace_back(c, r);
      }
  // An id with no cells must report no movement, or the inner loop of Fall would never end.
  if (cells.empty()) return false;
  // Bottom rows first, so that no cell is overwritten before it moves.
  for (const auto& [c, r] : cells) {
    b.Set(c, r - 1, id, b.ColourAt(c, r));
    b.Set(c, r, SimBoard::kEmpty, SimBoard::kEmpty);
  }
  return true;
}

// Ids are tried in numeric order, not by height, so a piece may be tested before its support has
// dropped. Passes repeat until one moves nothing.
void Fall(SimBoard& b) {
  for (bool moved = true; moved;) {
    moved = false;
    std::set<int> ids(b.piece.begin(), b.piece.end());
    ids.erase(SimBoard::kEmpty);
    for (const int id : ids)
      while (DropOnce(b, id)) moved = true;
  }
}

// The pieces that lost items fall on as single items: each remaining item
// gets a piece of its own.
void Split(SimBoard& b, const std::set<int>& hit) {
  // New ids start above the highest in use, so they can neither join another piece nor match an
  // entry of `hit` later in the scan.
  int next = *std::max_element(b.piece.begin(), b.piece.end()) + 1;
  for (int r = 0; r < b.height; ++r)
    for (int c = 0; c < b.width; ++c)
      if (hit.count(b.PieceAt(c, r))) b.piece[b.Index(c, r)] = next++;
}

// Flood-fills each colour group and only then empties the doomed cells, so Split sees just the
// survivors. Returns the number of items removed.
int ClearGroups(SimBoard& b) {
  std::vector<char> seen(b.colour.size(), 0);
  std::vector<std::size_t> doomed;
  for (int c = 0; c < b.width; ++c)
    for (int r = 0; r < b.height; ++r) {
      const int colour = b.ColourAt(c, r);
      if (colour < 0 || colour >= kMatchColours || seen[b.Index(c, r)]) continue;
      std::vector<std::pair<int, int>> group{{c, r}}, open{{c, r}};
      seen[b.Index(c, r)] = 1;
      while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        const std::pair<int, int> around[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        // Off the board ColourAt gives kEmpty, which never equals `colour`, so Index is not
        // reached with a bad coordinate.
        for (const auto& [nx, ny] : around)
          if (b.ColourAt(nx, ny) == colour && !seen[b.Index(nx, ny)]) {
            seen[b.Index(nx, ny)] = 1;
            group.emplace_back(nx, ny);
            open.emplace_back(nx, ny);
          }
      }
      if (static_cast<int>(group.size()) >= kMinimumMatch)
        for (const auto& [x, y] : group) doomed.push_back(b.Index(x, y));
    }
  std::set<int> hit;
  for (const std::size_t i : doomed) {
    hit.insert(b.piece[i]);
    b.piece[i] = SimBoard::kEmpty;
    b.colour[i] = SimBoard::kEmpty;
  }
  if (!hit.empty()) Split(b, hit);
  return static_cast<int>(doomed.size());
}

}  // namespace

SimBoard::SimBoard(int columns, int rows)
    : width(columns),
      height(rows),
      colour(static_cast<std::size_t>(columns * rows), kEmpty),
      piece(static_cast<std::size_t>(columns * rows), kEmpty) {}

void SimBoard::Set(int c, int r, int pieceId, int colourId) {
  if (!Contains(c, r)) return;
  piece[Index(c, r)] = pieceId;
  colour[Index(c, r)] = colourId;
}

// Adds to `cleared` without resetting it, which keeps the items a fuze has already taken. Each
// further round needs a clear, so the loop ends.
void SettleBoard(SimBoard& board, int& cleared) {
  for (;;) {
    Fall(board);
    const int n = ClearGroups(board);
    if (n == 0) return;
    cleared += n;
  }
}

SimOutcome Evaluate(const SimBoard& board, const SimMove& move) {
  SimBoard b = board;
  SimOutcome out;
  if (move.fuze) {
    if (b.ColourAt(move.column, move.row) != SimBoard::kFuzeColour) return out;
    std::set<int> hit;
    for (int k = 0; k < (move.horizontal ? b.width : b.height); ++k) {
      const int c = move.horizontal ? k : move.column;
      const int r = move.horizontal ? move.row : k;
      if (b.PieceAt(c, r) == SimBoard::kEmpty) continue;
      // The fuze itself is not credited; everything else on its line is.
      if (c != move.column || r != move.row) ++out.cleared;
      hit.insert(b.PieceAt(c, r));
      b.Set(c, r, SimBoard::kEmpty, SimBoard::kEmpty);
    }
    Split(b, hit);
  } else {
    // The piece is lifted before it is placed, so it may overlap its old cells: from columns 2 and
    // 3, a `dx` of 1 lands on 3 and 4.
    std::vector<std::pair<int, int>> cells;
    std::vector<int> colours;
    for (int r = 0; r < b.height; ++r)
      for (int c = 0; c < b.width; ++c)
        if (b.PieceAt(c, r) == move.pieceId) {
          cells.emplace_back(c, r);
          colours.push_back(b.ColourAt(c, r));
          b.Set(c, r, SimBoard::kEmpty, SimBoard::kEmpty);
        }
    if (cells.empty()) return out;
    for (std::size_t k = 0; k < cells.size(); ++k) {
      const int c = cells[k].first + move.dx, r = cells[k].second;
      if (!b.Contains(c, r) || b.PieceAt(c, r) != SimBoard::kEmpty) return out;
      b.Set(c, r, move.pieceId, colours[k]);
    }
  }
  SettleBoard(b, out.cleared);
  // Height counts up to the topmost item, gaps included: items in rows 0 and 3 give 4.
  for (int c = 0; c < b.width; ++c) {
    int h = 0;
    for (int r = 0; r < b.height; ++r)
      if (b.PieceAt(c, r) != SimBoard::kEmpty) h = r + 1;
    out.highest = std::max(out.highest, h);
    out.filled += h;
  }
  out.valid = true;
  return out;
}

// Negation makes lower boards rank higher; `filled` decides only when the other two tie. `valid`
// is not consulted, so test it first: a refused slide's zeros would beat a valid move that clears
// nothing and leaves items.
bool Better(const SimOutcome& a, const SimOutcome& b) {
  return std::tuple(a.cleared, -a.highest, -a.filled) > std::tuple(b.cleared, -b.highest, -b.filled);
}

bool SameScore(const SimOutcome& a, const SimOutcome& b) { return !Better(a, b) && !Better(b, a); }

}  // namespace blockfuze::app::bot
