// The short form of scripts/soak, run by every test build: two bot games on
// each shipped level under the sanitizers, the board checked after every turn.
#include <gtest/gtest.h>

#include "app/bot/level_bot.h"

namespace {

using blockfuze::app::bot::BotSettings;
using blockfuze::app::bot::RunGames;

constexpr int kShippedStoredLevels = 46;  // stored levels 1..46 play every file once

class ShortSoak : public ::testing::TestWithParam<int> {};

TEST_P(ShortSoak, TwoGamesEndWithTheBoardSoundAfterEveryTurn) {
  BotSettings settings;
  settings.storedLevel = GetParam();
  settings.games = 2;
  settings.seed = 1000 + static_cast<std::uint64_t>(GetParam()) * 10;
  settings.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
  settings.dataFolder = BLOCKFUZE_DEFAULT_ASSETS;
  const auto report = RunGames(settings);
  ASSERT_FALSE(report.levelFile.empty()) << "the level did not come up";
  ASSERT_EQ(report.games.size(), 2u);
  for (const auto& game : report.games) {
    EXPECT_GT(game.turns, 0);
    EXPECT_EQ(game.boardFaults, 0) << report.levelFile;
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShortSoak, ::testing::Range(1, kShippedStoredLevels + 1));

}  // namespace
