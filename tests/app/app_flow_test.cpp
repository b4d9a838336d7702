// The app as a player meets it, through the binary and its scripts: a fresh
// install asks for consent first, then plays the first level's tutorial with
// no home screen; the won
// level's next button opens the home screen on level 2; Play builds it; and a
// second launch on the same preference file opens the home screen on level 2
// with the same coins and switches, and no consent form.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_binary.h"
#include "app/state_lines.h"
#include "engine/services/temp_folder.h"

namespace {

using nlohmann::json;
using testing_support::BinaryRun;
using testing_support::RunBinary;
using testing_support::States;

const std::string kAssets = BLOCKFUZE_DEFAULT_ASSETS;

// The shipped tutorial, with goals its four steps meet, so that the steps win it.
std::string TutorialWonByItsSteps() {
  json level = json::parse(testing_support::ReadText(kAssets + "/LevelDatas/LevelData_0001_Tutorial.json"));
  level["TargetColorsCount"] = {3, 8, 3, 0, 0};
  return level.dump();
}

TEST(AppFlow, AFreshInstallPlaysTheTutorialThenTheHomeScreenLeadsOnAndASecondLaunchContinues) {
  testing_support::TempFolder folder;
  testing_support::WriteText(folder / "LevelDatas/LevelData_0001_Tutorial.json", TutorialWonByItsSteps());
  testing_support::WriteText(folder / "LevelDatas/LevelData_0001.json",
                             testing_support::ReadText(kAssets + "/LevelDatas/LevelData_0001.json"));
  const std::string common = "--data " + folder.path().string() + " --prefs " + (folder / "prefs.json") + " --seed 1";

  testing_support::WriteText(folder / "first.txt",
                             "state\nclick ConsentAccept\n"
                             "click SettingsButton\nclick OpenMusicButton\nclick CloseSettingsButton\n"
                             "drag 1 2 2\ndrag 3 1 2\ntap 1 0\ndrag 7 0 6\n"
                             "state\n"
                             "click _nextLevelButton\n"
                             "state\n"
                             "wait 1\nstate\n"
                             "wait 0.6\nstate\n"
                             "click PlayButton\nsettle\nstate\n");
  const BinaryRun first = RunBinary(common + " --script " + (folder / "first.txt"));
  ASSERT_EQ(first.status, 0) << first.err;
  const std::vector<json> s = States(first.out);
  ASSERT_EQ(s.size(), 6u) << first.out;

  EXPECT_EQ(s[0]["scene"], 1);
  EXPECT_EQ(s[0]["tutorial"], 0);  // in the first level, its tutorial waiting for the form's answer
  EXPECT_FALSE(s[0]["panels"]["home"]);
  EXPECT_EQ(s[0]["ads"]["showing"], "ConsentForm");
  EXPECT_EQ(s[1]["ads"]["consent"], "ShowForm");
  EXPECT_TRUE(s[1]["panels"]["success"]);
  const int coins = s[1]["coins"];

  // The home screen over the won board: 1, 2, 3, ... with 2 current.
  EXPECT_TRUE(s[2]["panels"]["home"]);
  EXPECT_FALSE(s[2]["panels"]["success"]);
  EXPECT_EQ(s[2]["level"], 2);
  EXPECT_EQ(s[2]["home"]["road"], json({"1", "2", "3", "4", "5"}));
  EXPECT_TRUE(s[2]["isLevelEnd"]);
  EXPECT_LT(s[2]["home"]["fill"].get<double>(), 0.1);
  EXPECT_EQ(s[3]["home"]["fill"], 1);         // full after a second
  EXPECT_LT(s[3]["home"]["playScale"], 0.5);  // then Play pops in
  EXPECT_EQ(s[4]["home"]["playScale"], 1);    // over half a second
  // The music switched off in the settings panel stays off.
  EXPECT_TRUE(s[4]["settings"]["musicMuted"]);

  EXPECT_FALSE(s[5]["panels"]["home"]);
  EXPECT_EQ(s[5]["levelPlayed"], 2);
  EXPECT_FALSE(s[5]["isLevelEnd"]);
  EXPECT_EQ(s[5]["width"], 7);  // file 0001's board
  EXPECT_EQ(s[5]["dirtyMismatch"], 0);

  testing_support::WriteText(folder / "second.txt", "state\n");
  const BinaryRun second = RunBinary(common + " --script " + (folder / "second.txt"));
  ASSERT_EQ(second.status, 0) << second.err;
  const std::vector<json> again = States(second.out);
  ASSERT_EQ(again.size(), 1u) << second.out;
  EXPECT_TRUE(again[0]["panels"]["home"]);
  EXPECT_EQ(again[0]["ads"]["showing"], "None");  // the choice was remembered
  EXPECT_EQ(again[0]["level"], 2);
  EXPECT_EQ(again[0]["coins"], coins);
  EXPECT_EQ(again[0]["home"]["road"], json({"1", "2", "3", "4", "5"}));
  EXPECT_EQ(again[0]["settings"]["Music"], 1);
  EXPECT_TRUE(again[0]["settings"]["musicMuted"]);
}

TEST(AppFlow, ThePrivacyButtonInTheSettingsBringsTheFormBackOnlyWhereTheChoiceCanBeChanged) {
  const struct Case {
    const char* consent;
    const char* showing;  // after the press
    const char* choice;   // pressed on the form, if one shows
    bool buttonAfter;
  } cases[] = {
      {"obtained", "PrivacyForm", "click ConsentReject\n", true},
      {"not-required", "None", "", false},  // no form to show: the button goes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.consent);
    testing_support::TempFolder folder;
    testing_support::WriteText(
        folder / "privacy.txt",
        "click PlayButton\nsettle\nclick SettingsButton\nwait 0.3\nstate\nclick PrivacyButton\nwait 0.5\nstate\n" +
            std::string(c.choice) + "wait 0.5\nstate\n");
    const BinaryRun run =
        RunBinary("--pref Tutorial=5 --pref Level=3 --pref UseShuffle=1 --consent " + std::string(c.consent) +
                  " --prefs " + (folder / "prefs.json") + " --script " + (folder / "privacy.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> s = States(run.out);
    ASSERT_EQ(s.size(), 3u) << run.out;
    EXPECT_TRUE(s[0]["settings"]["privacyButton"]);
    EXPECT_EQ(s[1]["ads"]["showing"], c.showing);
    EXPECT_EQ(s[2]["ads"]["showing"], "None");
    EXPECT_EQ(s[2]["settings"]["privacyButton"], c.buttonAfter);
    EXPECT_TRUE(s[2]["panels"]["settings"]);
  }
}

}  // namespace
