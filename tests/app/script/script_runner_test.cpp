// Scripts played on the real game scene, headless: the state line after a
// drag that clears, what stops a script, and the binary's --script option.
#include "app/script/script_runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run_binary.h"
#include "app/script/script_fixture.h"
#include "app/script/script_input.h"
#include "engine/audio/audio.h"
#include "engine/audio/wav_file.h"
#include "engine/services/temp_folder.h"
#include "engine/tween/tween.h"
#include "game/board/grid_manager.h"
#include "game/board/level_file_check.h"
#include "game/state/level_names.h"
#include "game/support/game_harness.h"

namespace {

using nlohmann::json;
using testing_support::BinaryRun;
using testing_support::RunBinary;

// Five columns, four rows (six with the entry rows). Sliding the single blue
// item from column 3 to column 2 lines up three blue; the yellow single above
// it drops into its place and the orange pair falls onto the floor.
//   row 1:  1 1 . 3 .
//   row 0:  0 0 . 0 2
constexpr const char* kLevel =
    R"({"Height":4,"Width":5,"MoveCount":10,"TargetColorsCount":[3,6,0,0,0],"LevelDataList":[)"
    R"({"PrefabID":2,"ColorID":[0,0],"PositionX":0,"PositionY":0},)"
    R"({"PrefabID":1,"ColorID":[0],"PositionX":3,"PositionY":0},)"
    R"({"PrefabID":1,"ColorID":[2],"PositionX":4,"PositionY":0},)"
    R"({"PrefabID":2,"ColorID":[1,1],"PositionX":0,"PositionY":1},)"
    R"({"PrefabID":1,"ColorID":[3],"PositionX":3,"PositionY":1}]})";

class ScriptRunTest : public script_test::ScriptFixture<> {
 protected:
  void SetUp() override {
    game.WriteLevelFile("LevelData_0001", kLevel);  // played at Level 2
    game.SetPref("Level", 2);
    game.SetPref("Tutorial", 5);
    game.SetPref("UseHammer", 1);  // past the hammer's first-use tutorial, which covers the board
    game.StartInLevel();
    game.runtime().audio().TakeRecords();  // the tick of Play, pressed before the script starts
  }
};

TEST_F(ScriptRunTest, ADragThatClearsShowsInTheStateLine) {
  ASSERT_EQ(Run("state\ndrag 3 0 2\nstate\n"), 0) << err.str();
  const auto states = States();
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["moves"], 10);
  EXPECT_EQ(states[0]["log"], json::array());

  const json& s = states[1];
  EXPECT_EQ(s["level"], 2);
  EXPECT_EQ(s["levelPlayed"], 2);
  EXPECT_EQ(s["tutorial"], 5);
  EXPECT_EQ(s["coins"], 1003);
  EXPECT_EQ(s["moves"], 9);
  EXPECT_EQ(s["goals"], json({0, 6, 0, 0, 0}));
  EXPECT_EQ(s["isLevelEnd"], false);
  EXPECT_EQ(s["touch"], true);
  EXPECT_EQ(s["width"], 5);
  EXPECT_EQ(s["height"], 6);
  const json empty(nullptr);
  EXPECT_EQ(s["cells"], json({{1, empty, empty, empty, empty, empty},
                              {1, empty, empty, empty, empty, empty},
                              {empty, empty, empty, empty, empty, empty},
                              {3, empty, empty, empty, empty, empty},
                              {2, empty, empty, empty, empty, empty}}));
  EXPECT_EQ(s["dirtyMismatch"], 0);
  EXPECT_EQ(s["containers"], json::parse(R"([
      {"prefab":1,"x":4,"y":0,"fuze":false,"items":[[4,0,2]]},
      {"prefab":2,"x":0,"y":0,"fuze":false,"items":[[0,0,1],[1,0,1]]},
      {"prefab":1,"x":3,"y":0,"fuze":false,"items":[[3,0,3]]}])"));
  EXPECT_EQ(s["panels"], json::parse(R"({"success":false,"moveFail":false,"boardFull":false,"thunder":false,
                                        "home":false,"settings":false,"paused":false})"));

  // The feedback in order; the clicks while passing columns are left out.
  std::vector<json> log;
  for (const json& entry : s["log"])
    if (entry != json({{"haptic", "MediumImpact"}}) && entry != json({{"sound", "Snap"}})) log.push_back(entry);
  const json light = {{"haptic", "LightImpact"}}, match = {{"sound", "Match"}};
  EXPECT_EQ(json(log), json({{{"sound", "FingerDown"}},
                             {{"sound", "FingerUp"}},
                             light,
                             match,
                             light,
                             match,
                             light,
                             match,
                             {{"sound", "CheckGoal"}}}));
  EXPECT_EQ(s["log"][0], json({{"haptic", "MediumImpact"}}));  // with the finger going down
}

TEST_F(ScriptRunTest, EachStateLineLogsOnlyWhatHappenedSinceThePreviousOne) {
  ASSERT_EQ(Run("down 3 0\nstate\nup\nsettle\nstate\nstate\n"), 0) << err.str();
  const auto states = States();
  ASSERT_EQ(states.size(), 3u);
  // The session's first drag clicks as the piece is taken.
  EXPECT_EQ(states[0]["log"], json::parse(R"([{"haptic":"MediumImpact"},{"sound":"FingerDown"},
                                              {"haptic":"MediumImpact"},{"sound":"Snap"}])"));
  EXPECT_EQ(states[0]["touch"], true);
  EXPECT_EQ(states[0]["cells"][3][0], nullptr);  // held: off the board
  // Released where it was taken: no move is spent.
  EXPECT_EQ(states[1]["log"], json::parse(R"([{"haptic":"MediumImpact"},{"sound":"FingerUp"}])"));
  EXPECT_EQ(states[1]["cells"][3][0], 0);
  EXPECT_EQ(states[1]["moves"], 10);
  EXPECT_EQ(states[2]["log"], json::array());
}

TEST_F(ScriptRunTest, APieceTakenAfterAReleaseOnAColumnMakesNoPickUpClick) {
  // Put back on its column: snapped, so the next pick-up is silent; a release
  // between columns leaves the flag clear, and the next pick-up clicks.
  ASSERT_EQ(Run("down 3 0\nup\nsettle\nstate\ndown 3 0\nstate\nmove 3.15\nup\nsettle\nstate\n"
                "down 3 0\nstate\n"),
            0)
      << err.str();
  const auto states = States();
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[1]["log"], json::parse(R"([{"haptic":"MediumImpact"},{"sound":"FingerDown"}])"));
  EXPECT_EQ(states[2]["cells"][3][0], 0) << "released at 2.65: back on column 3";
  EXPECT_EQ(states[3]["log"], json::parse(R"([{"haptic":"MediumImpact"},{"sound":"FingerDown"},
                                              {"haptic":"MediumImpact"},{"sound":"Snap"}])"));
}

TEST_F(ScriptRunTest, AutoplayPlaysOnThroughTheLevelsForTheTimeAsked) {
  // The levels after this one play the same board.
  for (int file = 2; file <= 12; ++file) {
    std::string name = "LevelData_";
    name += zu::tarn::game::PadDigits(file, 4);
    game.WriteLevelFile(name, kLevel);
  }
  ASSERT_EQ(Run("autoplay 40\nstate\n"), 0) << err.str();
  const auto states = States();
  ASSERT_EQ(states.size(), 1u);
  const json& s = states[0];
  int drags = 0, clears = 0;
  for (const json& entry : s["log"]) {
    if (entry == json({{"sound", "FingerUp"}})) ++drags;
    if (entry == json({{"sound", "Match"}})) ++clears;
  }
  EXPECT_GT(drags, 5) << s.dump();
  EXPECT_GT(clears, 0) << s.dump();
  // Past levels 3 and 4, whose boosters' first-use tutorials cover the board.
  EXPECT_GE(s["level"].get<int>(), 5) << s.dump();
  EXPECT_GE(game.runtime().time().unscaledTime, 40.0);
  EXPECT_EQ(s["dirtyMismatch"], 0);
  EXPECT_EQ(s["overlaps"], 0);
}

// The runner plays `autoplay` only with the player it was handed (the app
// hands it the level bot); without one the script stops at that line.
TEST_F(ScriptRunTest, AutoplayWithNoPlayerHandedInIsRefusedAtItsLine) {
  std::istringstream in("state\nautoplay 5\n");
  EXPECT_EQ(blockfuze::app::script::RunScript(game.runtime(), in, out, err), 1);
  EXPECT_NE(err.str().find("script line 2: autoplay needs the level bot"), std::string::npos) << err.str();
  EXPECT_EQ(States().size(), 1u);  // the line before it ran
}

TEST_F(ScriptRunTest, ADragFarPastAnEdgeStopsWhereThePieceCanGo) {
  // The yellow single at (3, 1): column 4 is free to its right; to its left
  // the orange pair stops it at column 2, where it falls to the floor.
  ASSERT_EQ(Run("drag 3 1 3000000\nstate\nrestart\nsettle\ndrag 3 1 -3000000\nstate\n"), 0) << err.str();
  const auto states = States();
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["cells"][4][1], 3);
  EXPECT_EQ(states[1]["cells"][2][0], 3);
}

TEST_F(ScriptRunTest, AFingerCommandFromACellOffTheBoardIsRefusedInWords) {
  // The board: five columns, six rows with the entry rows.
  const char* const board = "is off the board, which has 5 columns (0 to 4) and 6 rows (0 to 5)";
  const struct {
    const char* script;
    const char* cell;
  } cases[] = {
      {"state\ndrag 100000000 0 2\n", "cell (100000000, 0) "},
      {"state\ndrag 3 -2000000000 2\n", "cell (3, -2000000000) "},
      {"state\ndown 5 0\n", "cell (5, 0) "},
      {"state\ntap -1 0\n", "cell (-1, 0) "},
      {"state\ntap 0 6\n", "cell (0, 6) "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    out.str("");
    err.str("");
    EXPECT_EQ(Run(c.script), 1);
    EXPECT_EQ(States().size(), 1u);
    EXPECT_NE(err.str().find(std::string("script line 2: ") + c.cell + board), std::string::npos) << err.str();
  }
  // The board's last cells are on it.
  err.str("");
  EXPECT_EQ(Run("tap 4 5\ndown 0 0\nup\n"), 0) << err.str();
}

TEST_F(ScriptRunTest, RestartBuildsTheLevelFromItsFileAgain) {
  ASSERT_EQ(Run("drag 3 0 2\nrestart\nsettle\nstate\n"), 0) << err.str();
  const auto states = States();
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0]["moves"], 10);
  EXPECT_EQ(states[0]["goals"], json({3, 6, 0, 0, 0}));
  EXPECT_EQ(states[0]["cells"][3][0], 0);
  EXPECT_EQ(states[0]["containers"].size(), 5u);
  EXPECT_EQ(states[0]["dirtyMismatch"], 0);
}

// A level takes no input in its first frames; a scripted slide or tap right
// after a restart waits for the board as a player's hand would, while a bare
// finger is refused as the game refuses it.
TEST_F(ScriptRunTest, ASlideOrTapRightAfterALevelIsBuiltWaitsForItsBoard) {
  ASSERT_EQ(Run("restart\ndrag 3 0 2\nstate\nrestart\ndown 3 0\nmove 2.5\nup\nsettle\nstate\n"), 0) << err.str();
  const auto states = States();
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["moves"], 9);
  EXPECT_EQ(states[0]["goals"], json({0, 6, 0, 0, 0}));
  EXPECT_EQ(states[1]["moves"], 10);
  EXPECT_EQ(states[1]["overlaps"], 0);
  EXPECT_EQ(states[1]["dirtyMismatch"], 0);
}

TEST_F(ScriptRunTest, AButtonThatCannotBePressedNowIgnoresTheClick) {
  // The success panel is closed, so its button is not pressable.
  ASSERT_EQ(Run("click _nextLevelButton\nclick _thunderSelectionButtons[1]\nstate\n"), 0) << err.str();
  const auto states = States();
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0]["level"], 2);
  EXPECT_EQ(states[0]["log"], json::array());
}

TEST_F(ScriptRunTest, SettleWaitsForPendingDelayedCallsButNotForEndlessAnimations) {
  ASSERT_EQ(Run("settle\n"), 0) << err.str();
  engine::Tweens& tweens = game.runtime().tweens();
  EXPECT_EQ(tweens.PendingDelayedCalls(), 0);

  engine::GameObject& spinner = game.runtime().world().CreateObject("spinner");
  engine::tween::Rotate(spinner, {0, 0, 360}, 1).SetLoops(-1);
  bool fired = false;
  engine::tween::DelayedCall(engine::Runtime::Current().tweens(), 0.5f, [&fired] { fired = true; });
  engine::tween::DelayedCall(engine::Runtime::Current().tweens(), 0.5f, [] {}).Kill();
  EXPECT_EQ(tweens.PendingDelayedCalls(), 1);

  const double before = game.runtime().time().unscaledTime;
  ASSERT_EQ(Run("settle\n"), 0) << err.str();
  EXPECT_TRUE(fired);
  EXPECT_EQ(tweens.PendingDelayedCalls(), 0);
  EXPECT_LT(game.runtime().time().unscaledTime - before, 1.0);
}

TEST_F(ScriptRunTest, TheStateLineFollowsTheAdsAndAScriptClosesAnInterstitialOnceItsButtonShows) {
  // The interstitial has loaded 1.6 s into the game (initialisation and load
  // take 0.8 s each) and may show 30 s later;
  // opening the settings asks for one.
  ASSERT_EQ(Run("state\nwait 32\nclick SettingsButton\nstate\nclick AdClose\nstate\nwait 5\nclick AdClose\n"
                "state\nwait 1\nstate\n"),
            0)
      << err.str();
  const auto states = States();
  ASSERT_EQ(states.size(), 5u);
  // No form is needed, so consent is never gathered; the SDK is still starting.
  EXPECT_EQ(states[0]["ads"], json::parse(R"({"init":"None","consent":"None","banner":false,
      "interstitialLoaded":false,"rewardedLoaded":false,"showing":"None"})"));
  // The ad on show is spent: none is ready until the next one loads.
  EXPECT_EQ(states[1]["ads"], json::parse(R"({"init":"Success","consent":"None","banner":true,
      "interstitialLoaded":false,"rewardedLoaded":false,"showing":"Interstitial"})"));
  const json opened = {{"ad", "ResponseOpened"}, {"type", "Interstitial"}, {"from", ""}};
  EXPECT_NE(std::find(states[1]["log"].begin(), states[1]["log"].end(), opened), states[1]["log"].end())
      << states[1]["log"];
  EXPECT_EQ(states[2]["ads"]["showing"], "Interstitial") << "no close during the countdown";
  EXPECT_EQ(states[3]["ads"]["showing"], "None");
  EXPECT_EQ(states[3]["ads"]["interstitialLoaded"], false) << "the next one is on its way";
  EXPECT_EQ(states[3]["log"], json::parse(R"([{"ad":"ResponseClosed","type":"Interstitial","from":""}])"));
  EXPECT_EQ(states[4]["ads"]["interstitialLoaded"], true);
}

TEST_F(ScriptRunTest, WhatCannotBeReadOrRunStopsTheScriptAtItsLine) {
  const struct {
    const char* script;
    std::size_t statesBefore;
    const char* message;
  } cases[] = {
      {"state\nwait soon\nstate\n", 1, "script line 2: expected 'wait SECONDS', got 'wait soon'"},
      {"state\nwait 1e10\n", 1, "script line 2: a wait is at most 3600 seconds, got 'wait 1e10'"},
      {"# comment\n\nstate\nclick _noSuchButton\nstate\n", 1, "script line 4: no button named '_noSuchButton'"},
      {"click _thunderSelectionButtons[9]\n", 0, "script line 1: no button named '_thunderSelectionButtons[9]'"},
  };
  for (const auto& c : cases) {
    out.str("");
    err.str("");
    EXPECT_EQ(Run(c.script), 1) << c.script;
    EXPECT_EQ(States().size(), c.statesBefore) << c.script;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

// The binary itself: --script runs headless, answers 0 at the end of the
// script and 1 for a malformed line.
TEST(ScriptOption, TheBinaryPlaysAScriptFileOrStandardInputHeadless) {
  testing_support::TempFolder folder;
  testing_support::WriteText(folder / "LevelDatas/LevelData_0001.json", kLevel);
  const std::string common = "--data " + folder.path().string() +
                             " --pref Level=2 --pref Tutorial=5 --pref UseHammer=1 --seed 3" +
                             " --consent obtained";  // chosen on an earlier run

  // A later launch opens on the home screen: Play first.
  testing_support::WriteText(folder / "good.txt", "click PlayButton\ndrag 3 0 2\nstate\n");
  const BinaryRun good = RunBinary(common + " --script " + (folder / "good.txt"));
  EXPECT_EQ(good.status, 0) << good.err;
  const json state = json::parse(good.out);
  EXPECT_EQ(state["goals"], json({0, 6, 0, 0, 0}));

  const BinaryRun piped = RunBinary(common + " --script - < /dev/null");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_TRUE(piped.out.empty()) << piped.out;

  testing_support::WriteText(folder / "bad.txt", "state\nfly 3\n");
  const BinaryRun refused = RunBinary(common + " --script " + (folder / "bad.txt"));
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("line 2: unknown command 'fly'"), std::string::npos) << refused.err;
}

// --capture-audio: the sound of a scripted run written as WAV and reported.
TEST(ScriptOption, ACapturedRunWritesItsSoundAndReportsItsPeakAndClippedSamples) {
  testing_support::TempFolder folder;
  for (const char* file : {"1", "2", "3", "4", "5", "6"}) {
    std::string path = "LevelDatas/LevelData_000";
    path += file;
    path += ".json";
    testing_support::WriteText(folder / path, kLevel);
  }
  testing_support::WriteText(folder / "play.txt", "click PlayButton\nautoplay 20\n");
  const std::string wav = folder / "play.wav";
  const BinaryRun run = RunBinary("--data " + folder.path().string() +
                                  " --pref Level=2 --pref Tutorial=5 --pref UseHammer=1 --consent obtained --seed 5" +
                                  " --capture-audio " + wav + " --script " + (folder / "play.txt"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("blockfuze: audio capture " + wav + ": "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(" 0 clipped samples of "), std::string::npos) << run.err;
  const auto clip = engine::LoadWavFile(wav, "play");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels, 2);
  EXPECT_GE(clip->lengthSeconds(), 20.0);
  EXPECT_LT(clip->lengthSeconds(), 40.0);
  float peak = 0;
  for (float v : clip->samples) peak = std::max(peak, std::fabs(v));
  EXPECT_GT(peak, 0.05f) << "the music and the moves are heard";
  EXPECT_LT(peak, 1.0f);
}

TEST(ScriptOption, AClickLandsOnlyWhereAFingerAtTheButtonsCentreWould) {
  testing_support::TempFolder folder;
  testing_support::WriteText(folder / "LevelDatas/LevelData_0007.json", kLevel);  // played at Level 8
  // The home screen covers the gear; once Play has taken it away the gear is reached.
  testing_support::WriteText(folder / "clicks.txt",
                             "click SettingsButton\nstate\nclick PlayButton\nsettle\nclick SettingsButton\nstate\n");
  const BinaryRun run =
      RunBinary("--data " + folder.path().string() + " --pref Level=8 --pref Tutorial=5 --consent obtained --script " +
                (folder / "clicks.txt"));
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<json> states;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) states.push_back(json::parse(line));
  ASSERT_EQ(states.size(), 2u) << run.out;
  EXPECT_TRUE(states[0]["panels"]["home"]);
  EXPECT_FALSE(states[0]["panels"]["settings"]) << "the gear under the home screen was pressed";
  EXPECT_TRUE(states[1]["panels"]["settings"]);
}

TEST(ScriptOption, TheExportButtonWorksOnlyInLevelMakerMode) {
  for (const bool levelMaker : {false, true}) {
    testing_support::TempFolder folder;
    testing_support::WriteText(folder / "LevelDatas/LevelData_0002.json", kLevel);  // played at Level 3
    testing_support::WriteText(folder / "export.txt", "click PlayButton\nsettle\nclick Deneme\n");
    const BinaryRun run = RunBinary("--data " + folder.path().string() +
                                    " --pref Level=3 --pref Tutorial=5 --pref UseShuffle=1 --consent obtained" +
                                    (levelMaker ? " --level-maker" : "") + " --script " + (folder / "export.txt"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(std::filesystem::exists(folder / "LevelDatas/LevelData_0001.json"), levelMaker);
  }
}

// The level export writes a file the game plays: the game's own level check
// passes it, after a move on the board too.
TEST(ScriptOption, AnExportedBoardPassesTheGamesLevelCheck) {
  testing_support::TempFolder folder;
  testing_support::WriteText(folder / "LevelDatas/LevelData_0002.json", kLevel);  // played at Level 3
  testing_support::WriteText(folder / "export.txt", "click PlayButton\nsettle\ndrag 3 0 2\nclick Deneme\n");
  const BinaryRun run = RunBinary("--data " + folder.path().string() +
                                  " --pref Level=3 --pref Tutorial=5 --pref UseShuffle=1 --consent obtained" +
                                  " --level-maker --script " + (folder / "export.txt"));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string exported = folder / "LevelDatas/LevelData_0001.json";
  ASSERT_TRUE(std::filesystem::exists(exported)) << run.err;
  engine::RuntimeOptions options;
  options.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
  engine::Runtime runtime(options, nullptr, std::make_unique<engine::Preferences>());
  zu::tarn::game::WrapperLevelData level;
  EXPECT_EQ(CheckLevelFile(exported, *LoadWrapperContainerItem(runtime.resources()), &level), "");
  EXPECT_EQ(level.TargetColorsCount, (std::vector<int>{10, 10, 10, 0, 0}));
  ASSERT_TRUE(level.LevelDataList);
  EXPECT_EQ(level.LevelDataList->size(), 3u);  // the blue line cleared: what is left of the five pieces
}

TEST(ScriptOption, AnExportThatCannotBeWrittenSaysWhy) {
  testing_support::TempFolder folder;
  testing_support::WriteText(folder / "LevelDatas/LevelData_0002.json", kLevel);
  // A folder where the exported file would go: the write cannot land, even for root.
  std::filesystem::create_directories(folder / "LevelDatas/LevelData_0001.json");
  testing_support::WriteText(folder / "export.txt", "click PlayButton\nsettle\nclick Deneme\nstate\n");
  const BinaryRun run =
      RunBinary("--data " + folder.path().string() +
                " --pref Level=3 --pref Tutorial=5 --pref UseShuffle=1 --consent obtained --level-maker --script " +
                (folder / "export.txt"));
  EXPECT_EQ(run.status, 0) << run.err;  // the game goes on
  EXPECT_NE(run.err.find("blockfuze: the level could not be exported: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("LevelData_0001.json"), std::string::npos) << run.err;
}

// A script is a regular file of bounded size and lines; standard input
// stays open to another program but its lines are bounded too.
TEST(ScriptOption, AScriptIsReadWithinItsBounds) {
  testing_support::TempFolder folder;
  std::filesystem::create_directories(folder / "a folder");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  // Sparse: past the limit without writing it.
  testing_support::WriteText(folder / "large.txt", "state\n");
  std::filesystem::resize_file(folder / "large.txt", blockfuze::app::script::kMaxScriptBytes + 1);
  testing_support::WriteText(folder / "long.txt", "state\nwait 1 " + std::string(5000000, '0') + "\n");
  testing_support::WriteText(folder / "at the limit.txt",
                             "state\n#" + std::string(blockfuze::app::script::kMaxLineBytes - 1, '#') + "\nstate\n");
  const std::string longLine =
      "script line 2: a line is at most 4096 bytes; this one starts 'wait 1 000000000000000000000000000000000\u2026'";
  const struct {
    const char* name;
    std::string arguments;
    int status;
    std::string message;  // empty: none
    int states;
  } cases[] = {
      {"a folder", "--script '" + (folder / "a folder") + "'", 2,
       "blockfuze: --script: the script '" + (folder / "a folder") + "' is a folder, not a file of commands", 0},
      {"a device", "--script /dev/zero", 2,
       "blockfuze: --script: the script '/dev/zero' is not a regular file (a device or a pipe); '-' reads standard "
       "input",
       0},
      {"a named pipe with no writer", "--script " + (folder / "pipe"), 2, "is not a regular file (a device or a pipe)",
       0},
      {"a file past the size limit", "--script " + (folder / "large.txt"), 2,
       "blockfuze: --script: the script '" + (folder / "large.txt") +
           "' is larger than 64 MiB, the most a script may "
           "hold",
       0},
      {"a line past the limit", "--script " + (folder / "long.txt"), 1, longLine, 1},
      {"standard input of zero bytes", "--script - < /dev/zero", 1,
       "script line 1: a line is at most 4096 bytes; this one starts '????????????????????????????????????????\u2026'",
       0},
      {"a line of the limit", "--script '" + (folder / "at the limit.txt") + "'", 0, "", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BinaryRun run = RunBinary("--pref Tutorial=5 --consent obtained " + c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    if (!c.message.empty()) {
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err.substr(0, 2000);
    }
    EXPECT_LT(run.err.size(), 20000u) << "the message quotes the line whole";
    std::size_t states = 0;
    for (std::size_t at = run.out.find("{\"level\""); at != std::string::npos; at = run.out.find("{\"level\"", at + 1))
      ++states;
    EXPECT_EQ(states, static_cast<std::size_t>(c.states)) << run.out.substr(0, 200);
  }
}

// A fresh install's autoplay follows the first level's tutorial: the lit
// piece to its column, the fuze tapped, the last slide; then it plays on.
TEST(ScriptOption, AutoplayOnAFreshInstallPlaysThroughTheTutorial) {
  const BinaryRun run = RunBinary("--seed 1 --script -", "printf 'click ConsentAccept\\nautoplay 60\\nstate\\n' |");
  ASSERT_EQ(run.status, 0) << run.err;
  const json state = json::parse(run.out);
  EXPECT_EQ(state["tutorial"], 5) << "still in the tutorial";
  EXPECT_GE(state["level"].get<int>(), 2) << "the first level was not won";
  int refused = 0, slides = 0;
  for (const json& entry : state["log"]) {
    if (entry == json({{"sound", "Refuse"}})) ++refused;
    if (entry == json({{"sound", "FingerUp"}})) ++slides;
  }
  EXPECT_LE(refused, 2) << state["log"].dump();
  EXPECT_GE(slides, 4);
}

TEST(ScriptOption, IsReadFromTheCommandLine) {
  using blockfuze::app::ParseOptions;
  const auto script = ParseOptions({"--script", "play.txt", "--level-maker"});
  ASSERT_TRUE(script.error.empty()) << script.error;
  EXPECT_EQ(script.options.script, "play.txt");
  EXPECT_TRUE(script.options.headless);  // a script always runs headless
  EXPECT_TRUE(script.options.levelMaker);
  EXPECT_EQ(ParseOptions({"--script", "-"}).options.script, "-");
  EXPECT_FALSE(ParseOptions({"--script"}).error.empty());
  EXPECT_FALSE(ParseOptions({}).options.levelMaker);
}

}  // namespace
