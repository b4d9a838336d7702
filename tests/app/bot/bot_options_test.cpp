// The level bot's command-line options.
#include <gtest/gtest.h>

#include <string>

#include "app/options.h"
#include "app/run_binary.h"

namespace {

using blockfuze::app::ParseOptions;

// The error is asserted empty before the options are read, so a refused line fails with its
// message and not with a puzzling value.
TEST(BotOptions, ParsesTheLevelTheGamesAndTheSeed) {
  const auto r = ParseOptions({"--bot", "12", "--games", "250", "--seed", "9", "--jobs", "3"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.bot, 12);
  EXPECT_EQ(r.options.games, 250);
  EXPECT_EQ(r.options.seed, 9u);
  EXPECT_EQ(r.options.jobs, 3);
  EXPECT_FALSE(r.options.boosters);
  EXPECT_TRUE(ParseOptions({"--bot", "12", "--boosters"}).options.boosters);

  // A job count that was not given stays unset rather than becoming a number, so the code that
  // starts the workers can tell it from a chosen one.
  const auto defaults = ParseOptions({"--bot", "1"});
  ASSERT_EQ(defaults.error, "");
  EXPECT_EQ(defaults.options.games, 100);
  EXPECT_FALSE(defaults.options.jobs.has_value()) << "all cores";
  EXPECT_FALSE(ParseOptions({}).options.bot.has_value());

  EXPECT_TRUE(ParseOptions({"--bot", "46", "--measure"}).options.measure);
  // The report takes --games and --jobs without --bot; the refusals below show that these two need
  // one or the other.
  const auto report = ParseOptions({"--bot-report", "out", "--games", "50", "--jobs", "4"});
  ASSERT_EQ(report.error, "");
  EXPECT_EQ(report.options.botReport, "out");
  EXPECT_EQ(report.options.games, 50);
  EXPECT_EQ(report.options.jobs, 4);
}

// The whole message is compared, so rewording one in the parser means changing its row here.
// 2147483648 is one past the largest 32-bit int: it has to be refused as out of range and not wrap
// to a negative level.
TEST(BotOptions, RefusesBadInput) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{"--bot"}, "--bot needs a stored level number, 1 to 100000"},
      {{"--bot", "0"}, "--bot needs a stored level number, 1 to 100000"},
      {{"--bot", "x"}, "--bot needs a stored level number, 1 to 100000"},
      // Past the stored level's range the game would play another level than the one named.
      {{"--bot", "100001"}, "--bot needs a stored level number, 1 to 100000"},
      {{"--bot", "2147483648"}, "--bot needs a stored level number, 1 to 100000"},
      {{"--bot", "3", "--games", "0"}, "--games needs a number of games, 1 or more"},
      {{"--games", "10"}, "--games needs --bot LEVEL or --bot-report DIR"},
      {{"--bot", "3", "--jobs", "0"}, "--jobs needs a number of worker processes, 1 to 1024"},
      {{"--jobs", "2"}, "--jobs needs --bot LEVEL or --bot-report DIR"},
      {{"--boosters"}, "--boosters needs --bot LEVEL"},
      {{"--measure"}, "--measure needs --bot LEVEL"},
      {{"--bot", "3", "--measure", "--boosters"},
       "--measure plays both modes and replays nothing: no --boosters or --replay-check"},
      {{"--bot", "3", "--measure", "--replay-check", "2"},
       "--measure plays both modes and replays nothing: no --boosters or --replay-check"},
      {{"--bot-report"}, "--bot-report needs a folder"},
      {{"--bot-report", "out", "--bot", "3"}, "--bot-report measures every stored level, not --bot LEVEL"},
  };
  for (const auto& [args, message] : bad) {
    SCOPED_TRACE(args.front());
    EXPECT_EQ(ParseOptions(args).error, message);
  }
}

// The level the summary names is the level played: the largest stored level
// plays as itself, and one past it is refused in words before anything runs
// (the game would bring it back to the largest and play that one instead).
TEST(BotOptions, TheBinaryNamesTheLevelItPlaysOrRefusesItWithTheRange) {
  const std::string assets = BLOCKFUZE_DEFAULT_ASSETS;
  // The string starts with a space because it is appended straight after the level number. One
  // game and one worker keep the run short.
  const std::string common = " --games 1 --jobs 1 --assets " + assets + " --data " + assets;
  const testing_support::BinaryRun largest = testing_support::RunBinary("--bot 100000" + common);
  EXPECT_EQ(largest.status, 0) << largest.err;
  // 100000 wraps to 100000 % 23 = 19: file 0019 (past 23 a level plays file LEVEL mod 23).
  EXPECT_EQ(largest.out.rfind("level 100000 (file LevelData_0019.json)\n", 0), 0u) << largest.out;
  EXPECT_EQ(largest.err.find("is used"), std::string::npos) << largest.err;

  // The first value is one past the range, 2147483647 still fits a 32-bit int, and 99999999999
  // does not, so both the range check and the number's conversion have to refuse.
  for (const char* level : {"100001", "200000", "2147483647", "99999999999"}) {
    SCOPED_TRACE(level);
    const testing_support::BinaryRun past = testing_support::RunBinary(std::string("--bot ") + level + common);
    // The refusal ends with status 2 and an empty standard output, so a script reading the summary
    // never sees a level line for a game that was not played. The message is only searched for
    // here, as standard error may hold more around it.
    EXPECT_EQ(past.status, 2) << past.out << past.err;
    EXPECT_EQ(past.out, "");
    EXPECT_NE(past.err.find("--bot needs a stored level number, 1 to 100000"), std::string::npos) << past.err;
  }
}

}  // namespace
