#pragma once
// `--bot LEVEL --measure`: the stored level measured in both modes on every
// core (level_measure.h), printed with the time it took.
#include <iosfwd>

#include "app/bot/level_bot.h"
#include "app/bot/level_measure.h"

namespace blockfuze::app::bot {

// One mode's lines: the win rate and its interval (as --bot prints them),
// the moves left on wins, the loss causes and the histogram of moves left.
void WriteMeasure(const BotSummary& summary, std::ostream& out);

// 0, or 1 when the level could not be played. The games and the seed are
// the bot's; its jobs are the threads.
int RunMeasure(const BotSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace blockfuze::app::bot
