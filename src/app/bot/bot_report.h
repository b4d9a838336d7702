#pragma once
// `--bot-report DIR`: every stored level the level tables show measured in
// both modes (level_measure.h), written as DIR/levels.csv, a row a level, and
// DIR/difficulty.svg, the win rate per level with its interval as a chart.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/bot/level_bot.h"
#include "app/bot/level_measure.h"

namespace blockfuze::app::bot {

// The tutorial level, then the files twice over (24 on plays them again).
inline constexpr int kReportLevels = 46;

struct ReportRow {
  int storedLevel = 1;
  std::string levelFile;
  LevelMeasure measure;
};

// Stored levels `first` to `last` with the games, seed and jobs of
// `settings`; a level that cannot be played is left out and named in `err`.
std::vector<ReportRow> MeasureStoredLevels(const BotSettings& settings, int first, int last, std::ostream& err);

// The header, then a row a level: its number and file, and for each mode the
// games, wins, win rate, its interval, the mean moves left on wins and the
// shares of board-full and locked losses (shares 0 to 1).
std::string LevelsCsv(const std::vector<ReportRow>& rows);
// The win rate per level (a point and an interval bar each, both modes) over
// the levels, with axes, ticks, labels and a legend.
std::string DifficultySvg(const std::vector<ReportRow>& rows);

// Measures stored levels 1 to kReportLevels and writes both files into
// `folder` (made when missing); 0, or 1 with the reason on `err`.
int RunBotReport(const BotSettings& settings, const std::string& folder, std::ostream& out, std::ostream& err);

}  // namespace blockfuze::app::bot
