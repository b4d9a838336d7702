// A way around from a level, through the binary on a 390 x 844 phone: the
// level's settings offer Restart (the level built again: moves and goals as
// at its start, the coins kept) and Home (the home screen over the board,
// whose Play builds the same level again); the home screen has a gear of its
// own, and its settings offer neither.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_binary.h"
#include "engine/services/temp_folder.h"

namespace {

using nlohmann::json;
using testing_support::BinaryRun;
using testing_support::RunBinary;

const std::string kReturningPlayer =
    "--size 390x844 --pref Tutorial=5 --pref Level=8 --pref TotalMoney=1960 --seed 1 --consent obtained";

std::vector<json> Play(const std::string& script) {
  testing_support::TempFolder folder;
  testing_support::WriteText(folder / "script.txt", script);
  const BinaryRun run = RunBinary(kReturningPlayer + " --script " + (folder / "script.txt"));
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<json> states;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) states.push_back(json::parse(line));
  return states;
}

bool Refused(const json& state) {
  for (const json& entry : state["log"])
    if (entry.value("sound", "") == "Refuse") return true;
  return false;
}

TEST(LevelWayAround, RestartRebuildsTheLevelKeepingTheCoinsAndHomeLeadsBackToTheSameLevel) {
  const std::vector<json> s = Play(
      "click PlayButton\nsettle\nstate\n"
      "autoplay 3\nstate\n"
      "click SettingsButton\nstate\n"
      "click RestartButton\nsettle\nstate\n"
      "autoplay 3\n"
      "click SettingsButton\nclick HomeButton\nstate\n"
      "wait 2\nclick PlayButton\nsettle\nstate\n");
  ASSERT_EQ(s.size(), 6u);
  const json& start = s[0];
  const json& played = s[1];
  ASSERT_LT(played["moves"], start["moves"]) << "the bot made no move";

  EXPECT_TRUE(s[2]["panels"]["settings"]);
  EXPECT_FALSE(s[2]["panels"]["home"]);

  const json& restarted = s[3];
  EXPECT_FALSE(restarted["panels"]["settings"]);
  EXPECT_EQ(restarted["level"], start["level"]);
  EXPECT_EQ(restarted["moves"], start["moves"]);
  EXPECT_EQ(restarted["goals"], start["goals"]);
  EXPECT_EQ(restarted["coins"], played["coins"]) << "a restart keeps the coins earned";
  EXPECT_EQ(restarted["timeScale"], 1);
  EXPECT_FALSE(Refused(restarted));

  const json& home = s[4];
  EXPECT_TRUE(home["panels"]["home"]);
  EXPECT_FALSE(home["panels"]["settings"]);
  EXPECT_EQ(home["level"], start["level"]);
  EXPECT_FALSE(Refused(home));

  const json& again = s[5];
  EXPECT_FALSE(again["panels"]["home"]);
  EXPECT_EQ(again["level"], start["level"]);
  EXPECT_EQ(again["moves"], start["moves"]);
  EXPECT_EQ(again["goals"], start["goals"]);
}

TEST(LevelWayAround, TheHomeScreensOwnGearOpensSettingsWithoutRestartOrHome) {
  const std::vector<json> s = Play(
      "wait 2\nstate\n"
      "click HomeSettingsButton\nstate\n"
      "click RestartButton\nclick HomeButton\nstate\n"
      "click CloseSettingsButton\nstate\n");
  ASSERT_EQ(s.size(), 4u);
  EXPECT_TRUE(s[0]["panels"]["home"]);
  EXPECT_FALSE(s[0]["panels"]["settings"]);
  EXPECT_TRUE(s[1]["panels"]["settings"]);
  EXPECT_TRUE(s[1]["panels"]["home"]);
  EXPECT_EQ(s[1]["timeScale"], 0);
  // Not there: the presses reach nothing, and nothing changes.
  EXPECT_TRUE(s[2]["panels"]["settings"]);
  EXPECT_TRUE(s[2]["panels"]["home"]);
  EXPECT_EQ(s[2]["moves"], s[0]["moves"]);
  EXPECT_FALSE(s[3]["panels"]["settings"]);
  EXPECT_TRUE(s[3]["panels"]["home"]);
}

}  // namespace
