/*
 * Boils a list of finished games down to one BotSummary. Summarize counts and sums in a single
 * pass, divides those into shares and means, takes the interval from WilsonInterval, and sorts a
 * copy of the games for the best 5 %. WriteWinRate prints shares as percentages.
 */
#include "app/bot/bot_summary.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace blockfuze::app::bot {

// 0 wins in 10 games give about 0 to 0.28, where the plain normal interval would shrink to a
// single point at 0.
WinInterval WilsonInterval(int wins, int games) {
  if (games <= 0) return {0, 1};
  constexpr double z = 1.959963984540054;  // the normal quantile of 97.5 %
  const double n = games, p = static_cast<double>(wins) / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

BotSummary Summarize(const std::vector<GameResult>& games) {
  BotSummary s;
  s.games = static_cast<int>(games.size());
  double movesUsed = 0, movesLeft = 0;
  for (const GameResult& g : games) {
    for (std::size_t b = 0; b < s.boosterUses.size(); ++b) s.boosterUses[b] += g.boosterUses[b];
    s.turns += g.turns;
    s.simulatedSeconds += g.simulatedSeconds;
    s.locked += g.stuck;
    s.boardFull += g.boardFull;
    if (!g.won) continue;
    ++s.wins;
    movesUsed += g.movesUsed;
    movesLeft += g.movesLeft;
    // The value is used as an index, so a negative count goes to slot 0.
    const auto left = static_cast<std::size_t>(std::max(0, g.movesLeft));
    if (s.movesLeftOnWins.size() <= left) s.movesLeftOnWins.resize(left + 1, 0);
    ++s.movesLeftOnWins[left];
  }
  // Without games the divisions and the look at the sorted list's first entry would have nothing
  // to work on.
  if (s.games == 0) return s;
  s.winRate = static_cast<double>(s.wins) / s.games;
  s.interval = WilsonInterval(s.wins, s.games);
  s.boardFullShare = static_cast<double>(s.boardFull) / s.games;
  s.lockedShare = static_cast<double>(s.locked) / s.games;
  if (s.wins > 0) {
    s.meanMovesUsedOnWins = movesUsed / s.wins;
    s.meanMovesLeftOnWins = movesLeft / s.wins;
  }
  std::vector<GameResult> order = games;
  std::stable_sort(order.begin(), order.end(), [](const GameResult& a, const GameResult& b) {
    return a.won != b.won ? a.won : a.movesUsed < b.movesUsed;
  });
  // Rounded up: 30 games give 1.5, so 2, and the second in order is the edge.
  s.bestGames = std::max(1, static_cast<int>(std::ceil(s.games * 0.05)));
  const GameResult& edge = order[static_cast<std::size_t>(s.bestGames - 1)];
  s.bestWon = edge.won;
  s.bestMovesUsed = edge.movesUsed;
  return s;
}

void WriteWinRate(const BotSummary& summary, std::ostream& out) {
  out << "wins " << summary.wins << ", win rate " << 100.0 * summary.wins / std::max(1, summary.games) << " %\n";
  out << "win rate 95 % interval " << 100.0 * summary.interval.low << " to " << 100.0 * summary.interval.high << " %\n";
}

}  // namespace blockfuze::app::bot
