#pragma once
// What many of the bot's games of one level add up to: the win rate with its
// 95 % interval, the moves of the winners and how the others were lost. The
// one count both `--bot`'s summary and the level measure print.
#include <array>
#include <iosfwd>
#include <vector>

#include "app/bot/model_play.h"

namespace blockfuze::app::bot {

// Shares of the games, 0 to 1.
struct WinInterval {
  double low = 0, high = 0;
  bool operator==(const WinInterval&) const = default;
};
// The Wilson score interval of `wins` out of `games` at 95 %: it stays inside
// 0 to 1 and is not empty at 0 or all wins, as a few games need. 0 to 1 for
// no games.
WinInterval WilsonInterval(int wins, int games);

struct BotSummary {
  int games = 0, wins = 0;
  int locked = 0;     // lost on a locked board (or stopped there)
  int boardFull = 0;  // lost when a fed piece found no room
  int turns = 0;
  double simulatedSeconds = 0;
  double winRate = 0;  // wins / games, 0 to 1
  WinInterval interval;
  // Means over the won games; 0 when none was won.
  double meanMovesUsedOnWins = 0, meanMovesLeftOnWins = 0;
  double boardFullShare = 0, lockedShare = 0;  // of all games
  // [k]: the won games that ended with k moves left; as long as the most left.
  std::vector<int> movesLeftOnWins;
  // The best 5 % of the games (at least one), wins first, fewest moves used
  // first: the last of them.
  int bestGames = 0;
  bool bestWon = false;
  int bestMovesUsed = 0;
  std::array<int, kBoosterUses> boosterUses{};
  bool operator==(const BotSummary&) const = default;
};

BotSummary Summarize(const std::vector<GameResult>& games);
// "wins W, win rate R %", then the interval's line, as --bot prints them.
void WriteWinRate(const BotSummary& summary, std::ostream& out);

}  // namespace blockfuze::app::bot
