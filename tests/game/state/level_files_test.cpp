// Level files of the game model: which file a level reads, unreadable files,
// and writing a record back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/services/temp_folder.h"
#include "game/framework/io/file_system.h"
#include "game/state/game_model.h"
#include "game/state/runtime_options.h"

namespace {

using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;
using zu::tarn::framework::io::FileSystem;
using zu::tarn::game::GameModel;
using zu::tarn::game::LevelData;
using zu::tarn::game::WrapperLevelData;

// Outside the 0 to 24 used by the numbered files, so the tutorial file cannot be mistaken for one
// of them.
constexpr int kTutorialMarker = 1000;

// Every logged line, of any level, while it lives.
class AllLogLines {
 public:
  // Logging is switched on for the object's lifetime, and the earlier setting is kept for the
  // destructor. The sink copies each line, since a string view does not own its text.
  AllLogLines() : wasEnabled_(engine::Log::Enabled()) {
    engine::Log::SetEnabled(true);
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // The sink points at this object, so it is removed before the list of lines goes away.
  ~AllLogLines() {
    engine::Log::SetSink({});
    engine::Log::SetEnabled(wasEnabled_);
  }
  std::vector<std::string> lines;

 private:
  bool wasEnabled_;
};

class LevelFilesTest : public ::testing::Test {
 protected:
  // The order of these three matters: the runtime takes the folder's path and the model takes the
  // runtime's services.
  TempFolder data;
  engine::Runtime rt{state_test::WithDataFolder(data.path().string()), nullptr, nullptr};
  GameModel model{rt.world().services()};

  std::string LevelFile(const std::string& name) const { return data / ("LevelDatas/" + name + ".json"); }
};

// Every file carries its own number as Height, so a read shows which one it was.
TEST_F(LevelFilesTest, TheStoredLevelChoosesTheFile) {
  WriteText(LevelFile("LevelData_0001_Tutorial"), "{\"Height\":" + std::to_string(kTutorialMarker) + "}");
  for (int n = 0; n <= 24; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "LevelData_%04d", n);
    WriteText(LevelFile(name), "{\"Height\":" + std::to_string(n) + "}");
  }
  struct Case {
    int storedLevel;
    int levelPassed;
    int fileRead;
  };
  // The stored level, not the one passed in, picks the rule. Stored 1 reads the tutorial file; 2
  // to 23 read the passed number less one, so 23 gives file 22; from 24 on the passed number is
  // used as it is, so stored 24 with 1 passed gives file 1.
  const Case cases[] = {
      {1, 1, kTutorialMarker},
      {2, 2, 1},
      {3, 3, 2},
      {23, 23, 22},
      {24, 1, 1},
      {24, 24, 24},
      {25, 2, 2},
      {46, 23, 23},
      {47, 1, 1},
  };
  model.SetTotalLevel(40);  // the bound of the rule is fixed, whatever the cycle length
  for (const auto& c : cases) {
    SCOPED_TRACE("stored Level " + std::to_string(c.storedLevel));
    model.SetLevel(c.storedLevel);
    const auto level = model.GetLevelData(c.levelPassed);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->Height, c.fileRead);
  }
}

TEST_F(LevelFilesTest, FileNumbersHaveAtLeastFourDigits) {
  // Past level 23 the number goes into the name unshifted, so only the padding is tested: 7
  // becomes 0007, and 12345 keeps its five digits.
  model.SetLevel(100);
  EXPECT_EQ(model.GetLevelFilePath(7), LevelFile("LevelData_0007"));
  EXPECT_EQ(model.GetLevelFilePath(12345), LevelFile("LevelData_12345"));
  model.SetLevel(1);
  EXPECT_EQ(model.GetLevelFilePath(1), LevelFile("LevelData_0001_Tutorial"));
}

TEST_F(LevelFilesTest, AnUnusableFileGivesNothingAndNoMessage) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file
  };
  const Case cases[] = {
      {"missing", nullptr},
      {"empty", ""},
      {"blank", " \n\t"},
      {"not JSON", "{\"Height\": 3"},
      {"not an object", "[1, 2, 3]"},
      {"a member of the wrong type", "{\"Height\": \"tall\"}"},
      {"a list of the wrong type", "{\"LevelDataList\": [1]}"},
  };
  // Stored level 5 is in the shifted range, so asking for level 5 reads file 4, the one rewritten
  // for each case.
  model.SetLevel(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's file, so that a case without text really has none. Removing a
    // file that is not there is no error.
    std::filesystem::remove(LevelFile("LevelData_0004"));
    if (c.text) WriteText(LevelFile("LevelData_0004"), c.text);
    // Listening starts after the file is written, so only the load can add lines.
    AllLogLines log;
    EXPECT_FALSE(model.GetLevelData(5).has_value());
    EXPECT_TRUE(log.lines.empty());
  }
}

TEST_F(LevelFilesTest, MissingMembersKeepTheirDefaultsAndExtraOnesAreIgnored) {
  // Any stored level above 23 would do: file 4 is then read for level 4.
  model.SetLevel(30);
  WriteText(LevelFile("LevelData_0004"), R"({"Width": 6, "Colour": "red", "LevelDataList": [{"PositionY": 2}]})");
  const auto level = model.GetLevelData(4);
  ASSERT_TRUE(level.has_value());
  // Starts from a default record, so the test follows the defaults without repeating their values.
  WrapperLevelData expected;
  expected.Width = 6;
  LevelData entry;
  entry.PositionY = 2;
  expected.LevelDataList = std::vector<LevelData>{entry};
  EXPECT_EQ(*level, expected);
}

TEST_F(LevelFilesTest, SaveDataWritesALevelFileThatLoadsBack) {
  WrapperLevelData record;
  record.Height = 8;
  record.Width = 6;
  record.MoveCount = 20;
  record.TargetColorsCount = std::vector<int>{3, 0, 5, 0, 0};
  // The second entry has no colour list at all, which has to be written as null and read back as
  // absent, not as an empty list.
  record.LevelDataList = std::vector<LevelData>{{2, std::vector<int>{1, 4}, 0, 3}, {15, std::nullopt, 5, 1}};

  AllLogLines log;
  const bool saved = model.SaveData("LevelData_0001", record);

  ASSERT_TRUE(saved);
  const std::string path = LevelFile("LevelData_0001");
  EXPECT_EQ(log.lines, std::vector<std::string>{"Save path = " + path});
  // The exact text fixes the member order and the absence of spaces.
  EXPECT_EQ(ReadText(path), R"({"Height":8,"Width":6,"MoveCount":20,"TargetColorsCount":[3,0,5,0,0],"LevelDataList":[)"
                            R"({"PrefabID":2,"ColorID":[1,4],"PositionX":0,"PositionY":3},)"
                            R"({"PrefabID":15,"ColorID":null,"PositionX":5,"PositionY":1}]})");
  // Read back through the file system class directly, so the stored level plays no part in
  // choosing the file.
  const auto loaded = FileSystem::Load<WrapperLevelData>(path, zu::tarn::game::kMaxLevelFileBytes);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  EXPECT_EQ(loaded.value, record);
}

TEST_F(LevelFilesTest, SaveDataReportsAFolderThatCannotBeMade) {
  // A plain file already has the folder's name, so creating the folder fails whatever the user's
  // permissions are.
  WriteText(data / "LevelDatas", "a file where the folder should be");
  AllLogLines log;
  EXPECT_FALSE(model.SaveData("LevelData_0001", WrapperLevelData{}));
  // Stops the test here if a line is missing, as both are indexed below. The path is logged before
  // the attempt, so it appears even when saving fails.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0], "Save path = " + LevelFile("LevelData_0001"));
  EXPECT_NE(log.lines[1].find("LevelData_0001.json"), std::string::npos) << log.lines[1];
}

TEST(GameModelNumberFormtted, ThousandsWithOneDecimalAndAPoint) {
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, nullptr};
  const GameModel model(rt.prefs());
  // Halves round away from zero on the decimal value: 1250 gives 1.3 and 1150 gives 1.2, where
  // printf's %.1f of the quotient would give 1.2 and 1.1. A small negative such as -40 loses its
  // sign. The lowest int is written as a subtraction because 2147483648 does not fit an int.
  const std::pair<int, const char*> cases[] = {
      {1500, "1.5K"},
      {999, "1.0K"},
      {0, "0.0K"},
      {123456, "123.5K"},
      {1250, "1.3K"},
      {1150, "1.2K"},
      {49, "0.0K"},
      {50, "0.1K"},
      {-1500, "-1.5K"},
      {-40, "0.0K"},
      {1000000, "1000.0K"},
      {2147483647, "2147483.6K"},
      {-2147483647 - 1, "-2147483.6K"},
  };
  for (const auto& [count, text] : cases) EXPECT_EQ(model.NumberFormtted(count), text) << count;
}

}  // namespace
