#include "app/bot/bot_moves.h"

namespace blockfuze::app::bot {

std::vector<BotMove> MovesOf(const board_rules::BoardModel& board) {
  std::vector<BotMove> moves;
  MovesOf(board, moves);
  return moves;
}

// Each move is made in its place in the list: a copy of the script command,
// strings and all, costs more than the rest of the move.
void MovesOf(const board_rules::BoardModel& board, std::vector<BotMove>& moves) {
  moves.clear();
  for (int p = 0; p < static_cast<int>(board.pieces.size()); ++p) {
    const board_rules::ModelPiece& piece = board.pieces[static_cast<std::size_t>(p)];
    if (!piece.listed || piece.items.empty()) continue;
    const auto add = [&](script::CommandKind kind, int column) {
      BotMove& m = moves.emplace_back();
      m.piece = p;
      m.column = column;
      m.command.kind = kind;
      m.command.column = piece.items.front().column;
      m.command.row = piece.items.front().row;
      if (column >= 0) m.command.targetColumn = column;
    };
    if (piece.fuze) {
      add(script::CommandKind::Tap, -1);
      continue;
    }
    const board_rules::Reach reach = board_rules::PieceReach(board, p);
    if (reach.stuck()) continue;
    for (int x = reach.left; x <= reach.right; ++x)
      if (x != piece.originColumn && x >= 0 && x + piece.width <= board.width()) add(script::CommandKind::Drag, x);
  }
}

}  // namespace blockfuze::app::bot
