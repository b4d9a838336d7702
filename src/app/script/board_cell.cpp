/*
 * Checks the starting cell of a finger command against the board's size and words the refusal.
 */
#include "app/script/board_cell.h"

namespace blockfuze::app::script {

std::string CellOffTheBoard(const Command& c, int width, int height) {
  if (c.kind != CommandKind::Down && c.kind != CommandKind::Drag && c.kind != CommandKind::Tap) return {};
  if (c.column >= 0 && c.column < width && c.row >= 0 && c.row < height) return {};
  // A count of 8 gives " (0 to 7)"; a count of zero has no valid index, so no range is shown.
  const auto last = [](int count) { return count > 0 ? " (0 to " + std::to_string(count - 1) + ")" : std::string(); };
  return "cell (" + std::to_string(c.column) + ", " + std::to_string(c.row) + ") is off the board, which has " +
         std::to_string(width) + " columns" + last(width) + " and " + std::to_string(height) + " rows" + last(height);
}

}  // namespace blockfuze::app::script
