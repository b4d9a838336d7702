/*
 * Measures a range of stored levels with the bot and turns the figures into a CSV table and an SVG
 * chart. RunBotReport drives the work: MeasureStoredLevels gathers the rows, LevelsCsv and
 * DifficultySvg each render those same rows to text in memory, and only then are the files
 * written. A row carries its own level number, since a level that cannot be read is left out and
 * later rows move up. The small helpers above fix the number format and map a row and a share to
 * the chart's coordinates.
 */
#include "app/bot/bot_report.h"

#include <filesystem>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "engine/prefs/atomic_write.h"

namespace blockfuze::app::bot {
namespace {

// Fixed notation keeps small shares out of the exponent form and the columns even: Fixed(0.5, 4)
// gives 0.5000.
std::string Fixed(double value, int decimals) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

// Writes eight fields, each led by its comma, so it can follow whatever the row already holds.
// Their order must stay that of the column names in LevelsCsv.
void CsvMode(const BotSummary& s, std::ostream& out) {
  out << ',' << s.games << ',' << s.wins << ',' << Fixed(s.winRate, 4) << ',' << Fixed(s.interval.low, 4) << ','
      << Fixed(s.interval.high, 4) << ',' << Fixed(s.meanMovesLeftOnWins, 2) << ',' << Fixed(s.boardFullShare, 4) << ','
      << Fixed(s.lockedShare, 4);
}

// The chart's frame, in the SVG's own units.
constexpr double kWidth = 960, kHeight = 480;
// The margins leave a plot of 960 - 70 - 20 = 870 by 480 - 72 - 70 = 338.
constexpr double kLeft = 70, kRight = 20, kTop = 72, kBottom = 70;
constexpr double kPlotWidth = kWidth - kLeft - kRight, kPlotHeight = kHeight - kTop - kBottom;

struct Mode {
  const char* name;  // the class of its marks
  const char* label;
  const char* colour;
  double shift;  // the two modes' marks stand apart at one level
};
// The order counts: DifficultySvg takes entry 0 for the plain summary and any other for the
// boosted one.
constexpr Mode kModes[] = {{"plain", "without boosters", "#2f6fb0", -2.5},
                           {"boosted", "with boosters", "#d9731f", 2.5}};

// The middle of a row's slot: with 46 rows a slot is about 18.9 wide and the first mark stands at
// about 79.5. `count` must not be 0; the callers ask only from inside loops over the rows.
double XOf(std::size_t index, std::size_t count) {
  return kLeft + (static_cast<double>(index) + 0.5) * kPlotWidth / static_cast<double>(count);
}
// SVG's y grows downwards, hence 1 - share: a share of 1 lands on 72, the plot's top, and 0 on
// 410, its bottom.
double YOf(double share) { return kTop + (1 - share) * kPlotHeight; }

}  // namespace

std::vector<ReportRow> MeasureStoredLevels(const BotSettings& settings, int first, int last, std::ostream& err) {
  std::vector<ReportRow> rows;
  MeasureSettings measure;
  measure.games = settings.games;
  measure.seed = settings.seed;
  measure.threads = settings.jobs;
  for (int level = first; level <= last; ++level) {
    // ReadLevel takes the level from the settings, so each round sets it in a copy of its own.
    BotSettings one = settings;
    one.storedLevel = level;
    const LevelForModel read = ReadLevel(one);
    // An empty file name is how ReadLevel reports failure. The level costs only its row, and the
    // rest are still measured.
    if (read.levelFile.empty()) {
      err << "blockfuze: level " << level << " could not be played (see --check-levels)\n";
      continue;
    }
    rows.push_back({level, read.levelFile, MeasureLevel(read.setup, measure)});
  }
  return rows;
}

std::string LevelsCsv(const std::vector<ReportRow>& rows) {
  std::ostringstream out;
  out << "level,file";
  // The empty prefix names the plain columns, the other the boosted ones: 2 + 2 * 8 = 18 columns,
  // in the order the two CsvMode calls below fill them.
  for (const char* prefix : {"", "boosted_"})
    for (const char* column :
         {"games", "wins", "win_rate", "win_low", "win_high", "moves_left_on_wins", "board_full", "locked"})
      out << ',' << prefix << column;
  out << '\n';
  for (const ReportRow& row : rows) {
    out << row.storedLevel << ',' << row.levelFile;
    CsvMode(row.measure.plain, out);
    CsvMode(row.measure.boosted, out);
    out << '\n';
  }
  return out.str();
}

// SVG paints in document order, so the grid comes first and the curves and points lie over it.
std::string DifficultySvg(const std::vector<ReportRow>& rows) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      << "<rect width=\"" << kWidth << "\" height=\"" << kHeight << "\" fill=\"#ffffff\"/>\n"
      << "<text x=\"" << kWidth / 2 << "\" y=\"24\" text-anchor=\"middle\" font-size=\"16\">"
      << "The bot's win rate per stored level, with its 95 % interval</text>\n";
  // The win-rate axis: a grid line every 25 %.
  out << "<g class=\"axis\" stroke=\"#d0d0d0\">\n";
  // Dividing by 100.0 keeps the share a fraction; whole-number division would put the lines below
  // 100 % all at 0.
  for (int percent = 0; percent <= 100; percent += 25)
    out << "<line x1=\"" << kLeft << "\" y1=\"" << Fixed(YOf(percent / 100.0), 1) << "\" x2=\"" << kWidth - kRight
        << "\" y2=\"" << Fixed(YOf(percent / 100.0), 1) << "\"/>\n";
  out << "</g>\n<g class=\"labels\" fill=\"#333333\">\n";
  // The 4 added to y lowers the text's baseline so that the label sits about level with its grid
  // line.
  for (int percent = 0; percent <= 100; percent += 25)
    out << "<text x=\"" << kLeft - 8 << "\" y=\"" << Fixed(YOf(percent / 100.0) + 4, 1) << "\" text-anchor=\"end\">"
        << percent << " %</text>\n";
  const std::size_t n = rows.size();
  // Up to 24 rows each get a number; beyond that only the first row and multiples of five, so
  // levels 1 to 46 show 1, 5, 10 and on to 45.
  for (std::size_t i = 0; i < n; ++i)
    if (n <= 24 || rows[i].storedLevel % 5 == 0 || i == 0)
      out << "<text x=\"" << Fixed(XOf(i, n), 1) << "\" y=\"" << kHeight - kBottom + 18 << "\" text-anchor=\"middle\">"
          << rows[i].storedLevel << "</text>\n";
  out << "<text x=\"" << kLeft + kPlotWidth / 2 << "\" y=\"" << kHeight - kBottom + 40
      << "\" text-anchor=\"middle\">stored level</text>\n"
      << "<text x=\"18\" y=\"" << kTop + kPlotHeight / 2 << "\" text-anchor=\"middle\" transform=\"rotate(-90 18 "
      << kTop + kPlotHeight / 2 << ")\">bot win rate</text>\n</g>\n";
  out << "<path class=\"frame\" d=\"M" << kLeft << ' ' << kTop << " V" << kTop + kPlotHeight << " H" << kWidth - kRight
      << "\" fill=\"none\" stroke=\"#333333\"/>\n";
  // Each mode: its curve, then an interval bar and a point a level.
  for (std::size_t m = 0; m < std::size(kModes); ++m) {
    const Mode& mode = kModes[m];
    // The spelled-out reference return type matters: without it the lambda would copy a whole
    // BotSummary, its vector included, on each call.
    auto summary = [m](const ReportRow& row) -> const BotSummary& {
      return m == 0 ? row.measure.plain : row.measure.boosted;
    };
    out << "<g class=\"" << mode.name << "\" stroke=\"" << mode.colour << "\" fill=\"" << mode.colour << "\">\n";
    out << "<polyline fill=\"none\" stroke-width=\"1.5\" points=\"";
    for (std::size_t i = 0; i < n; ++i)
      out << (i ? " " : "") << Fixed(XOf(i, n) + mode.shift, 1) << ',' << Fixed(YOf(summary(rows[i]).winRate), 1);
    out << "\"/>\n";
    for (std::size_t i = 0; i < n; ++i) {
      const BotSummary& s = summary(rows[i]);
      // Bar and point share this one rounded x, so they stay in line.
      const std::string x = Fixed(XOf(i, n) + mode.shift, 1);
      out << "<line x1=\"" << x << "\" y1=\"" << Fixed(YOf(s.interval.low), 1) << "\" x2=\"" << x << "\" y2=\""
          << Fixed(YOf(s.interval.high), 1) << "\"/>\n";
      out << "<circle class=\"point\" cx=\"" << x << "\" cy=\"" << Fixed(YOf(s.winRate), 1)
          << "\" r=\"3\"><title>level " << rows[i].storedLevel << " (" << rows[i].levelFile << "), " << mode.label
          << ": " << Fixed(100 * s.winRate, 1) << " % (" << Fixed(100 * s.interval.low, 1) << " to "
          << Fixed(100 * s.interval.high, 1) << " %) of " << s.games << " games</title></circle>\n";
    }
    out << "</g>\n";
  }
  // The legend, under the title.
  for (std::size_t m = 0; m < std::size(kModes); ++m) {
    const double x = kLeft + 10 + 190 * static_cast<double>(m);
    out << "<g class=\"legend\"><circle cx=\"" << x << "\" cy=\"50\" r=\"4\" fill=\"" << kModes[m].colour
        << "\"/><text x=\"" << x + 10 << "\" y=\"54\" fill=\"#333333\">" << kModes[m].label << "</text></g>\n";
  }
  out << "</svg>\n";
  return out.str();
}

int RunBotReport(const BotSettings& settings, const std::string& folder, std::ostream& out, std::ostream& err) {
  const std::vector<ReportRow> rows = MeasureStoredLevels(settings, 1, kReportLevels, err);
  // Leaves before any file is touched, so a report already in the folder stays as it was.
  if (rows.empty()) {
    err << "blockfuze: --bot-report: no level could be played\n";
    return 1;
  }
  const auto files = engine::DiskFileLayer();
  // Both texts are built before the first write. If the second write fails, the first file is
  // already in place.
  for (const auto& [name, text] : {std::pair<const char*, std::string>{"levels.csv", LevelsCsv(rows)},
                                   std::pair<const char*, std::string>{"difficulty.svg", DifficultySvg(rows)}}) {
    const std::string path = (std::filesystem::path(folder) / name).string();
    if (const engine::Status written = engine::WriteFileAtomically(*files, path, text); !written.ok) {
      err << "blockfuze: --bot-report: " << path << ": " << written.error << "\n";
      return 1;
    }
    out << "wrote " << path << "\n";
  }
  out << rows.size() << " levels, " << settings.games << " games in each mode\n";
  // A partial report is still written, but fewer rows than kReportLevels give 1, so a script
  // notices the gap.
  return rows.size() == static_cast<std::size_t>(kReportLevels) ? 0 : 1;
}

}  // namespace blockfuze::app::bot
