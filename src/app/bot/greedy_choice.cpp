/*
 * Scores each move on a preview of the board and keeps the best. The result points into `moves`,
 * so it holds only while that vector is unchanged.
 */
#include "app/bot/greedy_choice.h"

namespace blockfuze::app::bot {

const BotMove* Choose(const board_rules::BoardModel& board, const std::vector<BotMove>& moves, engine::Random& ties,
                      board_rules::MovePreview& preview) {
  const BotMove* best = nullptr;
  board_rules::MoveScore bestScore;
  // How many moves tie for best: the second replaces the first with chance 1/2, the third with
  // 1/3.
  int equal = 0;
  if (moves.empty()) return best;
  preview.Load(board);
  for (const BotMove& m : moves) {
    const board_rules::MoveScore score = m.column < 0 ? preview.Tap(m.piece) : preview.Drag(m.piece, m.column);
    if (!best || board_rules::Better(score, bestScore)) {
      best = &m;
      bestScore = score;
      equal = 1;
    } else if (!board_rules::Better(bestScore, score) && ties.Range(0, ++equal) == 0) {
      best = &m;  // each of the equal moves is kept with the same chance
    }
  }
  return best;
}

}  // namespace blockfuze::app::bot
