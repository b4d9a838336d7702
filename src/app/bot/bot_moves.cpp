#include "app/bot/bot_moves.h"

namespace blockfuze::app::bot {

std::vector<BotMove> MovesOf(const board_rules::BoardModel& board) {
  std::vector<BotMove> moves;
  MovesOf(board, moves);
  return moves;
}

void MovesOf(const board_rules::BoardModel& board, std::vector<BotMove>& moves) {
  moves.clear();
  for (int p = 0; p < static_cast<int>(board.pieces.size()); ++p) {
    const board_rules::ModelPiece& piece = board.pieces[static_cast<std::size_t>(p)];
    if (!piece.listed || piece.items.empty()) continue;
    BotMove m;
    m.piece = p;
    m.command.column = piece.items.front().column;
    m.command.row = piece.items.front().row;
    if (piece.fuze) {
      m.command.kind = script::CommandKind::Tap;
      moves.push_back(m);
      continue;
    }
    const board_rules::Reach reach = board_rules::PieceReach(board, p);
    if (reach.stuck()) continue;
    m.command.kind = script::CommandKind::Drag;
    for (int x = reach.left; x <= reach.right; ++x) {
      if (x == piece.originColumn || x < 0 || x + piece.width > board.width()) continue;
      m.column = x;
      m.command.targetColumn = x;
      moves.push_back(m);
    }
  }
}

}  // namespace blockfuze::app::bot
