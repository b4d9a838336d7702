// The level bot's command-line options.
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

using blockfuze::app::ParseOptions;

// A successful parse leaves the error empty, so that is asserted before any option is read. Every
// value differs from its default, which shows each flag was really stored.
TEST(BotOptions, ParsesTheLevelTheGamesAndTheSeed) {
  const auto r = ParseOptions({"--bot", "12", "--games", "250", "--seed", "9", "--jobs", "3"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.bot, 12);
  EXPECT_EQ(r.options.games, 250);
  EXPECT_EQ(r.options.seed, 9u);
  EXPECT_EQ(r.options.jobs, 3);

  // With only the level given, games falls back to 100 while jobs stays unset, so a caller can
  // tell an absent flag from a chosen number. The level itself stays unset when no arguments are
  // passed.
  const auto defaults = ParseOptions({"--bot", "1"});
  ASSERT_EQ(defaults.error, "");
  EXPECT_EQ(defaults.options.games, 100);
  EXPECT_FALSE(defaults.options.jobs.has_value()) << "all cores";
  EXPECT_FALSE(ParseOptions({}).options.bot.has_value());
}

TEST(BotOptions, RefusesBadInput) {
  // The messages are compared whole, so rewording one in the parser breaks its row here.
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{"--bot"}, "--bot needs a stored level number, 1 or more"},
      {{"--bot", "0"}, "--bot needs a stored level number, 1 or more"},
      {{"--bot", "x"}, "--bot needs a stored level number, 1 or more"},
      {{"--bot", "3", "--games", "0"}, "--games needs a number of games, 1 or more"},
      {{"--games", "10"}, "--games needs --bot LEVEL"},
      {{"--bot", "3", "--jobs", "0"}, "--jobs needs a number of worker processes, 1 to 1024"},
      {{"--jobs", "2"}, "--jobs needs --bot LEVEL"},
  };
  for (const auto& [args, message] : bad) {
    SCOPED_TRACE(args.front());
    EXPECT_EQ(ParseOptions(args).error, message);
  }
}

}  // namespace
