// Three levels played from the first launch with an ad or a form at every
// point that asks for one: the consent form, an interstitial over the
// settings panel, over the home screen and over the moves-out panel, and the
// privacy form. Nothing under them takes a touch, and the game takes every
// touch again once they close.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/script_runner.h"
#include "game/support/game_harness.h"
#include "game/support/win_in_one_level.h"

namespace {

using blockfuze::testing::GameHarness;
using blockfuze::testing::kWinInOne;
using nlohmann::json;

// One move: the single at column 5 slid to 4 clears nothing and ends it; the
// blue single slid from 3 to 2 wins it.
constexpr const char* kOneMove =
    R"({"Height":4,"Width":6,"MoveCount":1,"TargetColorsCount":[3,0,0,0,0],"LevelDataList":[)"
    R"({"PrefabID":2,"ColorID":[0,0],"PositionX":0,"PositionY":0},)"
    R"({"PrefabID":1,"ColorID":[0],"PositionX":3,"PositionY":0},)"
    R"({"PrefabID":1,"ColorID":[2],"PositionX":5,"PositionY":0}]})";

TEST(AdsAtEveryRequest, ThreeLevelsWithAnAdOrAFormAtEachRequestLoseNoTouch) {
  GameHarness game;
  game.WriteLevelFile("LevelData_0006", kWinInOne);  // Level 7
  game.WriteLevelFile("LevelData_0007", kOneMove);   // Level 8
  game.WriteLevelFile("LevelData_0008", kWinInOne);  // Level 9
  game.SetPref("Level", 7);
  game.SetPref("Tutorial", 5);
  game.SetConsent(engine::ConsentMode::FirstRun);
  game.Start();

  // Each interstitial may show once 30 s have gone by since it loaded.
  const std::string script =
      "settle\nstate\n"                                                         // 0: the consent form
      "click ConsentAccept\nclick PlayButton\nsettle\nwait 32\n"                //
      "click SettingsButton\nwait 0.5\nstate\n"                                 // 1: over the settings
      "drag 3 0 2\nclick CloseSettingsButton\nstate\n"                          // 2: neither reached the game
      "wait 5\nclick AdClose\nclick CloseSettingsButton\nsettle\nstate\n"       // 3
      "drag 3 0 2\nsettle\nstate\n"                                             // 4: level 7 won
      "wait 32\nclick _nextLevelButton\nwait 0.5\nstate\n"                      // 5: over the home screen
      "wait 5\nclick AdClose\nwait 2\nclick PlayButton\nsettle\nstate\n"        // 6: level 8
      "wait 32\ndrag 5 0 4\nsettle\nwait 0.5\nstate\n"                          // 7: out of moves
      "wait 5\nclick AdClose\nclick _restartButton_MoveCount\nsettle\nstate\n"  // 8
      "drag 3 0 2\nsettle\nclick _nextLevelButton\nwait 2\nclick PlayButton\n"  //
      "settle\nstate\n"                                                         // 9: level 9
      "click SettingsButton\nwait 0.3\nclick PrivacyButton\nwait 0.5\nstate\n"  // 10: the privacy form
      "click ConsentReject\nwait 0.5\nclick CloseSettingsButton\nsettle\n"      //
      "drag 3 0 2\nsettle\nstate\n";                                            // 11: level 9 won
  std::istringstream in(script);
  std::ostringstream out, err;
  ASSERT_EQ(blockfuze::app::script::RunScript(game.runtime(), in, out, err), 0) << err.str();
  std::vector<json> s;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) s.push_back(json::parse(line));
  ASSERT_EQ(s.size(), 12u) << out.str();

  const auto showing = [&s](std::size_t i) { return s[i]["ads"]["showing"].get<std::string>(); };
  EXPECT_EQ(showing(0), "ConsentForm");
  EXPECT_TRUE(s[0]["panels"]["home"]);

  EXPECT_EQ(showing(1), "Interstitial");
  EXPECT_TRUE(s[1]["panels"]["settings"]);
  EXPECT_EQ(showing(2), "Interstitial");
  EXPECT_TRUE(s[2]["panels"]["settings"]) << "the close button under the ad was not reached";
  EXPECT_EQ(s[2]["moves"], 10) << "the drag under the ad was not reached";

  EXPECT_EQ(showing(3), "None");
  EXPECT_FALSE(s[3]["panels"]["settings"]);
  EXPECT_EQ(s[4]["goals"], json({0, 0, 0, 0, 0}));
  EXPECT_TRUE(s[4]["panels"]["success"]);

  EXPECT_EQ(showing(5), "Interstitial");
  EXPECT_TRUE(s[5]["panels"]["home"]);
  EXPECT_EQ(showing(6), "None");
  EXPECT_EQ(s[6]["levelPlayed"], 8);
  EXPECT_FALSE(s[6]["panels"]["home"]);

  EXPECT_EQ(showing(7), "Interstitial");
  EXPECT_TRUE(s[7]["panels"]["moveFail"]);
  EXPECT_EQ(showing(8), "None");
  EXPECT_FALSE(s[8]["panels"]["moveFail"]);
  EXPECT_EQ(s[8]["moves"], 1);

  EXPECT_EQ(s[9]["levelPlayed"], 9);
  EXPECT_EQ(showing(10), "PrivacyForm");
  EXPECT_TRUE(s[11]["panels"]["success"]);
  EXPECT_EQ(showing(11), "None");

  // Every ad that opened was closed, with the request of the game each time.
  int opened = 0, closed = 0;
  for (const json& state : s)
    for (const json& entry : state["log"]) {
      if (!entry.contains("ad")) continue;
      EXPECT_EQ(entry["type"], "Interstitial");
      EXPECT_EQ(entry["from"], "");
      opened += entry["ad"] == "ResponseOpened";
      closed += entry["ad"] == "ResponseClosed";
    }
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(closed, 3);
}

}  // namespace
