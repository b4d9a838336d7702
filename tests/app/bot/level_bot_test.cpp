// The level bot on the real game scene: a small level played a few games is
// won and replays exactly from its seeds.
#include "app/bot/level_bot.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "app/bot/small_level.h"
#include "engine/services/temp_folder.h"

namespace {

using blockfuze::app::bot::BotSettings;
using blockfuze::app::bot::GameResult;
using blockfuze::app::bot::PlayGame;
using blockfuze::app::bot::RunBot;
using blockfuze::app::bot::RunGames;

// Runs the level bot through its library calls and through its printed summary, on one small level
// written to a temporary data folder. Each test changes the shared settings, plays the same seeds
// more than once and compares the results field by field, so a game that depended on anything but
// its seed would show up as a difference. RunGames gives the results as data, PlayGame gives a
// single one, and RunBot gives an exit code with text on two streams.
constexpr const char* kLevel = testing_support::kSmallLevel;

// GoogleTest builds a new fixture for each test, so a changed game count, worker count or booster
// switch does not reach the next one.
class LevelBot : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::WriteText(folder / "LevelDatas/LevelData_0001.json", kLevel);
    settings.storedLevel = 2;  // plays file 0001
    settings.games = 3;
    settings.seed = 7;
    settings.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
    settings.dataFolder = folder.path().string();
  }
  testing_support::TempFolder folder;
  BotSettings settings;
};

TEST_F(LevelBot, PlaysEveryGameToItsEndAndReplaysFromTheSeed) {
  const auto first = RunGames(settings);
  const auto second = RunGames(settings);
  EXPECT_EQ(first.levelFile, "LevelData_0001.json");
  ASSERT_EQ(first.games.size(), 3u);
  ASSERT_EQ(second.games.size(), 3u);
  for (std::size_t i = 0; i < first.games.size(); ++i) {
    SCOPED_TRACE(i);
    const GameResult& a = first.games[i];
    const GameResult& b = second.games[i];
    EXPECT_FALSE(a.stuck);
    EXPECT_GT(a.movesUsed, 0);
    EXPECT_LE(a.movesUsed, 8);
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.movesUsed, b.movesUsed);
    // The seconds are compared exactly, not within a tolerance, because a replay has to repeat the
    // same floating-point steps.
    EXPECT_EQ(a.simulatedSeconds, b.simulatedSeconds);
    EXPECT_GE(a.turns, a.movesUsed);
  }
  // Game i is the game of seed + i.
  const GameResult alone = PlayGame(settings, settings.seed + 2);
  // With the base seed 7, this lone game runs from seed 9 and must match the third game of the
  // batch.
  EXPECT_EQ(alone.movesUsed, first.games[2].movesUsed);
  EXPECT_EQ(alone.simulatedSeconds, first.games[2].simulatedSeconds);
}

TEST_F(LevelBot, EachGameDependsOnItsSeedAloneWhateverTheNumberOfWorkers) {
  settings.games = 5;
  const auto here = RunGames(settings);
  // Five games do not divide evenly among three jobs, so the order of the results is tested as
  // well as their content.
  settings.jobs = 3;
  const auto shared = RunGames(settings);
  EXPECT_EQ(shared.levelFile, here.levelFile);
  ASSERT_EQ(shared.games.size(), here.games.size());
  for (std::size_t i = 0; i < here.games.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shared.games[i].won, here.games[i].won);
    EXPECT_EQ(shared.games[i].movesUsed, here.games[i].movesUsed);
    EXPECT_EQ(shared.games[i].turns, here.games[i].turns);
    EXPECT_EQ(shared.games[i].simulatedSeconds, here.games[i].simulatedSeconds);
    // Every field comes back from the worker, the moves left and the loss cause too.
    EXPECT_EQ(shared.games[i], here.games[i]);
  }
}

TEST_F(LevelBot, WithBoostersEachGameStillDependsOnItsSeedAloneAndTheSummaryCountsThePresses) {
  settings.games = 6;
  settings.boosters = true;
  const auto here = RunGames(settings);
  settings.jobs = 3;
  const auto shared = RunGames(settings);
  ASSERT_EQ(shared.games.size(), here.games.size());
  std::array<int, blockfuze::app::bot::kBoosterUses> uses{};
  for (std::size_t i = 0; i < here.games.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shared.games[i].won, here.games[i].won);
    EXPECT_EQ(shared.games[i].movesUsed, here.games[i].movesUsed);
    EXPECT_EQ(shared.games[i].boosterUses, here.games[i].boosterUses);
    EXPECT_EQ(shared.games[i], here.games[i]);
    // Totals are taken from the returned games, to be held against the line RunBot prints for the
    // same settings below.
    for (std::size_t b = 0; b < uses.size(); ++b) uses[b] += here.games[i].boosterUses[b];
  }
  std::ostringstream out, err;
  EXPECT_EQ(RunBot(settings, out, err), 0) << err.str();
  // The index order is part of the contract: 0 hammer, 1 shuffle, 2 lightning, 3 extra moves, 4
  // top rows. The closing newline keeps a last count of 1 from matching a printed 12.
  const std::string line = "boosters on: hammer " + std::to_string(uses[0]) + ", shuffle " + std::to_string(uses[1]) +
                           ", lightning " + std::to_string(uses[2]) + ", extra moves " + std::to_string(uses[3]) +
                           ", top rows cleared " + std::to_string(uses[4]) + "\n";
  EXPECT_NE(out.str().find(line), std::string::npos) << out.str();

  // Without them the summary does not speak of boosters.
  settings.boosters = false;
  // Fresh streams are needed, since the earlier output still holds the boosters line.
  std::ostringstream off, offErr;
  EXPECT_EQ(RunBot(settings, off, offErr), 0) << offErr.str();
  EXPECT_EQ(off.str().find("boosters"), std::string::npos) << off.str();
}

TEST_F(LevelBot, ReportsTheFileAndRefusesALevelThatCannotBePlayed) {
  std::ostringstream out, err;
  settings.games = 1;
  EXPECT_EQ(RunBot(settings, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("level 2 (file LevelData_0001.json)"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("win rate"), std::string::npos);

  settings.storedLevel = 3;  // file 0002 is not there
  std::ostringstream out2, err2;
  EXPECT_EQ(RunBot(settings, out2, err2), 1);
  EXPECT_NE(err2.str().find("level 3 could not be played"), std::string::npos) << err2.str();
}

}  // namespace
