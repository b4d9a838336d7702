// The short form of scripts/soak, run by every test build: two bot games on
// each shipped level under the sanitizers, replayed through the game scene,
// which must agree with the board model and keep its board sound after every
// move.
#include <gtest/gtest.h>

#include "app/bot/level_bot.h"

namespace {

using blockfuze::app::bot::BotSettings;
using blockfuze::app::bot::ReplayCheck;
using blockfuze::app::bot::RunGames;

constexpr int kShippedStoredLevels = 46;  // stored levels 1..46 play every file once

class ShortSoak : public ::testing::TestWithParam<int> {};

TEST_P(ShortSoak, TwoGamesAgreeWithTheSceneAndLeaveItsBoardSoundAfterEveryMove) {
  BotSettings settings;
  settings.storedLevel = GetParam();
  settings.games = 2;
  settings.seed = 1000 + static_cast<std::uint64_t>(GetParam()) * 10;
  settings.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
  settings.dataFolder = BLOCKFUZE_DEFAULT_ASSETS;
  const auto report = RunGames(settings);
  ASSERT_FALSE(report.levelFile.empty()) << "the level did not come up";
  ASSERT_EQ(report.games.size(), 2u);
  for (int i = 0; i < settings.games; ++i) {
    EXPECT_GT(report.games[static_cast<std::size_t>(i)].turns, 0);
    EXPECT_EQ(ReplayCheck(settings, settings.seed + static_cast<std::uint64_t>(i)), "") << report.levelFile;
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShortSoak, ::testing::Range(1, kShippedStoredLevels + 1));

}  // namespace
