// The level studio through the binary and its script: a level built from an
// empty board is saved in the stored levels' format, the level checker
// passes its folder, and the game plays it from the studio and comes back;
// edits the level rule refuses are not applied and are said in words that
// name the cell and the rule; undo and redo walk the whole records.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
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

// A data folder of the shipped levels, for the studio to save one more into.
struct DataFolder {
  DataFolder() {
    std::filesystem::copy(kAssets + "/LevelDatas", folder / "LevelDatas", std::filesystem::copy_options::recursive);
  }
  BinaryRun Studio(const std::string& script) const {
    testing_support::WriteText(folder / "studio.txt", script);
    return RunBinary("--studio --data " + folder.path().string() + " --seed 1 --script " + (folder / "studio.txt"));
  }
  testing_support::TempFolder folder;
};

// Three blue single items on the bottom row with a gap: sliding the last one
// left meets the goal of three blue.
const char* const kThreeBlue =
    "studio level 6\nstudio moves 5\nstudio template 1\nstudio colour 0 blue\n"
    "studio place 0 0\nstudio place 1 0\nstudio place 3 0\nstudio goal blue 3\n";

TEST(StudioScript, ALevelBuiltFromAnEmptyBoardIsSavedCheckedPlayedAndEditedAgain) {
  const DataFolder data;
  const BinaryRun run = data.Studio(std::string("state\n") + kThreeBlue +
                                    "studio save\nstate\nstudio play\ndrag 3 0 2\nstate\n" + "studio edit\nstate\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<json> s = States(run.out);
  ASSERT_EQ(s.size(), 4u) << run.out;
  EXPECT_EQ(s[0]["scene"], 2);
  EXPECT_EQ(s[0]["studio"]["pieces"], json::array());

  // Stored level 6 plays file 0005: the save lands there, as the export writes it.
  const std::string saved = (data.folder / "LevelDatas/LevelData_0005.json");
  EXPECT_EQ(s[1]["studio"]["notice"], "Saved " + saved);
  EXPECT_EQ(testing_support::ReadText(saved),
            R"({"Height":10,"Width":7,"MoveCount":5,"TargetColorsCount":[3,0,0,0,0],"LevelDataList":[)"
            R"({"PrefabID":1,"ColorID":[0],"PositionX":0,"PositionY":0},)"
            R"({"PrefabID":1,"ColorID":[0],"PositionX":1,"PositionY":0},)"
            R"({"PrefabID":1,"ColorID":[0],"PositionX":3,"PositionY":0}]})");
  const BinaryRun check = RunBinary("--check-levels " + data.folder.path().string());
  EXPECT_EQ(check.status, 0) << check.out;

  // Played in the game scene as level 6: one slide wins it.
  EXPECT_EQ(s[2]["scene"], 1);
  EXPECT_EQ(s[2]["level"], 6);
  EXPECT_EQ(s[2]["goals"], json({0, 0, 0, 0, 0}));
  EXPECT_EQ(s[2]["moves"], 4);
  EXPECT_TRUE(s[2]["panels"]["success"]);
  EXPECT_FALSE(s[2]["panels"]["home"]);

  // Edit comes back to the board as it was before Play.
  EXPECT_EQ(s[3]["scene"], 2);
  EXPECT_EQ(s[3]["studio"]["pieces"], s[1]["studio"]["pieces"]);
  EXPECT_EQ(s[3]["studio"]["goals"], json({3, 0, 0, 0, 0}));
}

struct Refusal {
  const char* name;
  const char* setup;  // edits that go through, after kThreeBlue
  const char* edit;   // the line the rule refuses
  const char* words;  // what the studio says
};

class StudioRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(StudioRefusals, AreNotAppliedAndSayTheCellAndTheRule) {
  const DataFolder data;
  const BinaryRun run =
      data.Studio(std::string(kThreeBlue) + GetParam().setup + "state\n" + GetParam().edit + "\nstate\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<json> s = States(run.out);
  ASSERT_EQ(s.size(), 2u) << run.out;
  const json& before = s[0]["studio"];
  const json& after = s[1]["studio"];
  EXPECT_EQ(after["refusal"], GetParam().words);
  for (const char* field : {"pieces", "width", "height", "moves", "goals", "undo"})
    EXPECT_EQ(after[field], before[field]) << field;
}

INSTANTIATE_TEST_SUITE_P(
    Edits, StudioRefusals,
    ::testing::Values(
        Refusal{"TwoPiecesOnOneCell", "", "studio place 1 0", "Piece at 1,0 refused: Cell 1,0 already holds a piece"},
        Refusal{"AnItemOutsideTheBoard", "studio template 0\n", "studio place 5 4",
                "Piece at 5,4 refused: Item at 7,4 is outside the 7x10 board and its two entry rows"},
        Refusal{"ABoardShrunkUnderAPiece", "", "studio size 3 10",
                "Size 3x10 refused: Item at 3,0 is outside the 3x10 board and its two entry rows"},
        Refusal{"AGoalOnAColourNoItemHas", "", "studio goal orange 4",
                "Goal of 4 orange refused: Goal for orange, but no item is orange"},
        Refusal{"RemovingTheLastItemOfAGoalColour", "studio remove 0 0\nstudio remove 1 0\n", "studio remove 3 0",
                "Removing the piece at 3,0 refused: Goal for blue, but no item is blue"},
        Refusal{"AMoveOntoAnotherPiece", "", "studio move 3 0 1 0",
                "Move to 1,0 refused: Cell 1,0 already holds a piece"},
        Refusal{"MovesPastTheLimit", "", "studio moves 10000",
                "10000 moves refused: MoveCount is 10000, outside 0..9999"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST(StudioScript, UndoAndRedoWalkWholeRecordsAndANewEditDropsTheRedo) {
  const DataFolder data;
  const BinaryRun run = data.Studio(
      "studio template 1\nstudio place 0 0\nstudio place 2 0\nstate\n"
      "studio undo\nstate\nstudio redo\nstate\nstudio undo\nstudio move 0 0 4 1\nstate\nstudio redo\nstate\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<json> s = States(run.out);
  ASSERT_EQ(s.size(), 5u) << run.out;
  EXPECT_EQ(s[0]["studio"]["pieces"].size(), 2u);
  EXPECT_EQ(s[1]["studio"]["pieces"].size(), 1u);
  EXPECT_EQ(s[1]["studio"]["redo"], 1);
  EXPECT_EQ(s[2]["studio"]["pieces"], s[0]["studio"]["pieces"]);
  // The undone placement is gone for good once the board is edited again.
  EXPECT_EQ(s[3]["studio"]["pieces"], json::parse(R"([{"prefab":1,"x":4,"y":1,"colours":[1]}])"));
  EXPECT_EQ(s[3]["studio"]["redo"], 0);
  EXPECT_EQ(s[4]["studio"]["refusal"], "Nothing to redo");
  EXPECT_EQ(s[4]["studio"]["pieces"], s[3]["studio"]["pieces"]);
}

TEST(StudioScript, ABrokenFileIsRefusedWithTheCheckersWords) {
  const DataFolder data;
  testing_support::WriteText(data.folder / "broken.json", R"({"Width":7,"Height":10,"MoveCount":true})");
  const BinaryRun run = data.Studio("studio open " + (data.folder / "broken.json") + "\nstate\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<json> s = States(run.out);
  ASSERT_EQ(s.size(), 1u) << run.out;
  const std::string refusal = s[0]["studio"]["refusal"];
  EXPECT_NE(refusal.find("broken.json' is not a valid level"), std::string::npos) << refusal;
  EXPECT_EQ(s[0]["studio"]["pieces"], json::array());
}

}  // namespace

struct OpenedName {
  const char* file;  // in the data folder's LevelDatas
  int level;         // the studio's level number once it is open
};

class StudioOpenedNames : public ::testing::TestWithParam<OpenedName> {};

// A stored level's file opens as that level, so that Save writes it back
// where it came from; any other name leaves the number as it was.
TEST_P(StudioOpenedNames, SetTheLevelNumberSaveWritesBackTo) {
  const DataFolder data;
  const std::string levels = (data.folder / "LevelDatas");
  std::filesystem::copy_file(levels + "/LevelData_0005.json", levels + "/Mine_0005.json");
  const std::string file = levels + "/" + GetParam().file;
  const BinaryRun run = data.Studio("studio level 9\nstudio open " + file + "\nstate\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<json> s = States(run.out);
  ASSERT_EQ(s.size(), 1u) << run.out;
  EXPECT_EQ(s[0]["studio"]["refusal"], "");
  EXPECT_EQ(s[0]["studio"]["level"], GetParam().level);
  if (GetParam().level != 9) {
    EXPECT_EQ(s[0]["studio"]["file"], file);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, StudioOpenedNames,
                         ::testing::Values(OpenedName{"LevelData_0005.json", 6}, OpenedName{"LevelData_0001.json", 2},
                                           OpenedName{"LevelData_0022.json", 23},
                                           OpenedName{"LevelData_0001_Tutorial.json", 1},
                                           OpenedName{"Mine_0005.json", 9}),
                         [](const ::testing::TestParamInfo<OpenedName>& info) {
                           std::string name = info.param.file;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });
