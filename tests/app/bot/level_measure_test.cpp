// The level measure counts exactly the games --bot plays, on any number of
// threads or in slices, for a stored level or any record handed to it.
#include "app/bot/level_measure.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/bot/level_bot.h"
#include "app/bot/small_level.h"
#include "engine/services/temp_folder.h"

namespace {

using namespace blockfuze::app::bot;

constexpr const char* kLevel = testing_support::kSmallLevel;

BotSettings StoredLevel(int level, int games, std::uint64_t seed) {
  BotSettings settings;
  settings.storedLevel = level;
  settings.games = games;
  settings.seed = seed;
  settings.jobs = 1;
  settings.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
  settings.dataFolder = BLOCKFUZE_DEFAULT_ASSETS;
  return settings;
}

MeasureSettings Measure(const BotSettings& settings, int threads) {
  MeasureSettings m;
  m.games = settings.games;
  m.seed = settings.seed;
  m.threads = threads;
  return m;
}

std::string WinRateLines(const BotSummary& summary) {
  std::ostringstream out;
  WriteWinRate(summary, out);
  return out.str();
}

TEST(WilsonInterval, HoldsTheTextbookValuesAndStaysInsideZeroToOne) {
  const std::vector<std::tuple<int, int, double, double>> cases = {
      {5, 10, 0.2366, 0.7634}, {0, 10, 0.0, 0.2775},        {10, 10, 0.7225, 1.0},
      {1, 1, 0.2065, 1.0},     {741, 2000, 0.3496, 0.3919}, {0, 0, 0.0, 1.0},
  };
  for (const auto& [wins, games, low, high] : cases) {
    SCOPED_TRACE(std::to_string(wins) + " of " + std::to_string(games));
    const WinInterval interval = WilsonInterval(wins, games);
    EXPECT_NEAR(interval.low, low, 5e-5);
    EXPECT_NEAR(interval.high, high, 5e-5);
    EXPECT_GE(interval.low, 0.0);
    EXPECT_LE(interval.high, 1.0);
  }
}

// The stored levels' games as --bot plays and sums them, mode by mode, on
// levels with and without boosters unlocked.
TEST(LevelMeasure, CountsTheGamesTheBotPlaysAndPrintsItsWinRate) {
  for (const int level : {4, 20}) {
    SCOPED_TRACE(level);
    BotSettings settings = StoredLevel(level, 12, 3);
    const LevelForModel read = ReadLevel(settings);
    ASSERT_FALSE(read.levelFile.empty());
    const LevelMeasure measured = MeasureLevel(read.setup, Measure(settings, 3));
    for (const bool boosters : {false, true}) {
      SCOPED_TRACE(boosters ? "with boosters" : "without");
      settings.boosters = boosters;
      const BotSummary& mode = boosters ? measured.boosted : measured.plain;
      const BotReport bot = RunGames(settings);
      EXPECT_EQ(mode, Summarize(bot.games));
      EXPECT_EQ(mode.games, 12);
      std::ostringstream out, err;
      ASSERT_EQ(RunBot(settings, out, err), 0) << err.str();
      EXPECT_NE(out.str().find(WinRateLines(mode)), std::string::npos) << out.str() << WinRateLines(mode);

      // The counts add up: every win is in the histogram, losses of one cause each.
      EXPECT_EQ(std::accumulate(mode.movesLeftOnWins.begin(), mode.movesLeftOnWins.end(), 0), mode.wins);
      EXPECT_LE(mode.wins + mode.locked + mode.boardFull, mode.games);
      EXPECT_LE(mode.interval.low, mode.winRate);
      EXPECT_GE(mode.interval.high, mode.winRate);
    }
  }
}

TEST(LevelMeasure, GivesTheSameCountsOnAnyNumberOfThreadsAndInSlices) {
  const BotSettings settings = StoredLevel(12, 9, 41);
  const LevelForModel read = ReadLevel(settings);
  ASSERT_FALSE(read.levelFile.empty());
  const LevelMeasure alone = MeasureLevel(read.setup, Measure(settings, 1));
  for (const int threads : {2, 5, 64}) {
    SCOPED_TRACE(threads);
    MeasureWatch watch;
    EXPECT_EQ(MeasureLevel(read.setup, Measure(settings, threads), &watch), alone);
    EXPECT_EQ(watch.played.load(), 18);
  }

  MeasureRun run(read.setup, Measure(settings, 1));
  ASSERT_EQ(run.total(), 18);
  EXPECT_FALSE(run.PlaySome(4));
  // Partway, only the games played count: four without boosters, none with.
  EXPECT_EQ(run.Result().plain.games, 4);
  EXPECT_EQ(run.Result().boosted.games, 0);
  EXPECT_FALSE(run.PlaySome(7));
  EXPECT_EQ(run.Result().plain.games, 9);
  EXPECT_EQ(run.Result().boosted.games, 2);
  EXPECT_TRUE(run.PlaySome(100));
  EXPECT_EQ(run.played(), 18);
  EXPECT_EQ(run.Result(), alone);
}

// A record handed in is what is measured, not the stored level the setup
// was read from.
TEST(LevelMeasure, MeasuresTheRecordItIsHanded) {
  testing_support::TempFolder folder;
  testing_support::WriteText(folder / "LevelDatas/LevelData_0001.json", kLevel);
  BotSettings fromFile = StoredLevel(2, 8, 5);
  fromFile.dataFolder = folder.path().string();
  const LevelForModel small = ReadLevel(fromFile);
  ASSERT_EQ(small.levelFile, "LevelData_0001.json");

  LevelForModel stored = ReadLevel(StoredLevel(2, 8, 5));
  ASSERT_FALSE(stored.levelFile.empty());
  const LevelMeasure before = MeasureLevel(stored.setup, Measure(fromFile, 2));
  stored.setup.level = small.setup.level;
  const LevelMeasure handed = MeasureLevel(stored.setup, Measure(fromFile, 2));
  EXPECT_EQ(handed, MeasureLevel(small.setup, Measure(fromFile, 2)));
  EXPECT_NE(handed, before);
}

}  // namespace
