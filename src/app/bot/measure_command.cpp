/*
 * Measures one stored level from the command line and prints both modes. The level number is
 * checked first, then the level is read once into a setup, and `MeasureLevel` plays all games from
 * that setup. Errors go to `err` with exit code 1 before anything is printed to `out`.
 */
#include "app/bot/measure_command.h"

#include <chrono>
#include <ostream>

#include "game/state/game_model.h"

namespace blockfuze::app::bot {

void WriteMeasure(const BotSummary& summary, std::ostream& out) {
  WriteWinRate(summary, out);
  // Without a win there is no mean to show, so a dash keeps the line in place.
  if (summary.wins > 0)
    out << "mean moves left on wins " << summary.meanMovesLeftOnWins << "\n";
  else
    out << "mean moves left on wins -\n";
  out << "lost on a full board " << 100.0 * summary.boardFullShare << " %, locked " << 100.0 * summary.lockedShare
      << " %\n";
  // Each entry is moves left, then how many wins ended so: 3x12 means 12 wins with 3 moves left.
  // Counts of zero are left out.
  out << "moves left on wins:";
  for (std::size_t k = 0; k < summary.movesLeftOnWins.size(); ++k)
    if (summary.movesLeftOnWins[k] > 0) out << ' ' << k << 'x' << summary.movesLeftOnWins[k];
  out << "\n";
}

int RunMeasure(const BotSettings& settings, std::ostream& out, std::ostream& err) {
  if (settings.storedLevel < 1 || settings.storedLevel > zu::tarn::game::kMaxStoredLevel) {
    err << "blockfuze: --measure: stored level " << settings.storedLevel << " is outside 1 to "
        << zu::tarn::game::kMaxStoredLevel << "\n";
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();  // for the speed report only
  const LevelForModel level = ReadLevel(settings);
  if (level.levelFile.empty()) {
    err << "blockfuze: level " << settings.storedLevel << " could not be played (see --check-levels)\n";
    return 1;
  }
  MeasureSettings measure;
  measure.games = settings.games;
  measure.seed = settings.seed;
  // A value of 0 or less makes `MeasureLevel` use one thread per core.
  measure.threads = settings.jobs;
  const LevelMeasure m = MeasureLevel(level.setup, measure);
  // The clock started before `ReadLevel`, so the time includes loading the level, not just the
  // games.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  out << "level " << settings.storedLevel << " (file " << level.levelFile << ")\n";
  out << "games " << settings.games << " in each mode, seeds " << settings.seed << ".."
      << settings.seed + static_cast<std::uint64_t>(settings.games - 1) << ", " << settings.jobs
      << (settings.jobs == 1 ? " thread" : " threads") << "\n";
  out << "without boosters:\n";
  WriteMeasure(m.plain, out);
  out << "with boosters:\n";
  WriteMeasure(m.boosted, out);
  out << "measured in " << wall << " s\n";
  return 0;
}

}  // namespace blockfuze::app::bot
