// The level checker: each kind of fault found and named with its file and
// entry, the shipped level files clean, and the command's exit codes.
#include "app/level_check/level_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_binary.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/runtime.h"
#include "engine/services/temp_folder.h"
#include "game/state/level_data.h"

namespace {

namespace lc = blockfuze::app::level_check;

// The fixture takes its container templates from the shipped assets, so the cells and colours
// expected below follow the real template table. A change to a template's shape can change these
// expectations.
const std::string kAssets = BLOCKFUZE_DEFAULT_ASSETS;
// Board 7 x (8 + 2); one blue single; the goal is blue.
const std::string kLevel =
    R"({"Height":8,"Width":7,"MoveCount":10,"TargetColorsCount":[3,0,0,0,0],"LevelDataList":[{"PrefabID":1,"ColorID":[0],"PositionX":0,"PositionY":0}]})";
// Eight singles fill columns 0 to 7 of the bottom row, exactly the fewest containers the tutorial
// may have. The board is 8 wide to hold them, and colour 0, the goal, is among them.
const std::string kTutorial =
    R"({"Height":8,"Width":8,"MoveCount":10,"TargetColorsCount":[3,0,0,0,0],"LevelDataList":[)"
    R"({"PrefabID":1,"ColorID":[0],"PositionX":0,"PositionY":0},{"PrefabID":1,"ColorID":[1],"PositionX":1,"PositionY":0},)"
    R"({"PrefabID":1,"ColorID":[0],"PositionX":2,"PositionY":0},{"PrefabID":1,"ColorID":[1],"PositionX":3,"PositionY":0},)"
    R"({"PrefabID":1,"ColorID":[0],"PositionX":4,"PositionY":0},{"PrefabID":1,"ColorID":[1],"PositionX":5,"PositionY":0},)"
    R"({"PrefabID":1,"ColorID":[0],"PositionX":6,"PositionY":0},{"PrefabID":1,"ColorID":[1],"PositionX":7,"PositionY":0}]})";

// Wraps the given entries in the same board and move count as kLevel, so that a case differs from
// a clean level only in its pieces and goals. With Height 8 and the two entry rows, valid rows are
// 0 to 9. The default goal is colour 0: a list that puts no such colour on the board earns an
// extra fault.
std::string Entries(const std::string& list, const std::string& goals = "[3,0,0,0,0]") {
  return R"({"Height":8,"Width":7,"MoveCount":10,"TargetColorsCount":)" + goals + R"(,"LevelDataList":[)" + list + "]}";
}

// Pads the number to four digits, as the checker expects its files to be named: 7 gives
// LevelData_0007.json.
std::string FileName(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "LevelData_%04d.json", n);
  return name;
}

// A folder holding a clean, complete set of level files.
void WriteCleanSet(const testing_support::TempFolder& folder) {
  testing_support::WriteText(folder / "LevelDatas/LevelData_0001_Tutorial.json", kTutorial);
  // Twenty-three numbered files and the tutorial make the 24 that the reports count. Number 1
  // exists twice, once with the tutorial suffix and once without.
  for (int n = 1; n <= 23; ++n) testing_support::WriteText(folder / ("LevelDatas/" + FileName(n)), kLevel);
}

// Loads the container templates through a runtime on the shipped assets, the way the game's own
// loader gets them, and hands them to the checker. Every test starts with a fresh pair.
class LevelCheck : public ::testing::Test {
 protected:
  LevelCheck() {
    engine::RuntimeOptions options;
    options.assetsFolder = kAssets;
    runtime_ = std::make_unique<engine::Runtime>(options, nullptr, std::make_unique<engine::Preferences>());
    templates_ = LoadWrapperContainerItem(runtime_->resources());
  }
  // Turns a report into its printed lines, in the report's order. Callers compare the whole list,
  // so a fault too many, one missing or two swapped fails the test.
  std::vector<std::string> Lines(const std::string& levelFolder) const {
    std::vector<std::string> lines;
    for (const auto& f : lc::CheckLevelFolder(levelFolder, *templates_).faults) lines.push_back(f.Line());
    return lines;
  }
  std::unique_ptr<engine::Runtime> runtime_;
  std::shared_ptr<const WrapperContainerItem> templates_;
};

TEST_F(LevelCheck, NamesEachFaultWithItsFileAndEntry) {
  // One file replaced in an otherwise clean set, and the complete list of faults that must follow.
  // An empty list means the text is accepted.
  struct Case {
    const char* what;
    std::string file;  // written over the clean set's file; empty text removes it
    std::string text;
    std::vector<std::string> faults;
  };
  const std::string l7 = "LevelData_0007.json";
  // Columns count from 1: the cut-off text has 20 characters, so its end is reported at column 21.
  // Template 0 spans three columns, so at PositionX 5 it covers 5, 6 and 7, and 7 is the first one
  // outside. A piece is named once, by its first item outside; that also holds at 2147483647,
  // where the next column would overflow an int. A piece with a refused PrefabID brings no
  // colours, which is why the negative template also leaves goal colour 0 unfound, while the
  // unknown one has a blue single beside it.
  const std::vector<Case> cases = {
      {"clean set", l7, kLevel, {}},
      // What the reader refuses, in words: where a text stops being JSON, and
      // which field holds what instead of what it needs.
      {"invalid JSON",
       l7,
       R"({"Height":8,"Width":)",
       {l7 + ": unreadable or not a level record: is not valid JSON: at line 1, column 21: the text ends before the "
             "JSON is complete"}},
      {"a stray word on line 3",
       l7,
       "{\n \"Height\": 8,\n \"Width\": x\n}",
       {l7 + ": unreadable or not a level record: is not valid JSON: at line 3, column 11: unexpected 'x'"}},
      {"a missing colon",
       l7,
       R"({"Height" 8})",
       {l7 + ": unreadable or not a level record: is not valid JSON: at line 1, column 11: unexpected '8' where ':' "
             "belongs"}},
      {"text after the record",
       l7,
       R"({"Height":8}x)",
       {l7 + ": unreadable or not a level record: is not valid JSON: at line 1, column 13: unexpected 'x' after the "
             "end of the JSON"}},
      {"not a level record",
       l7,
       R"({"Height":"tall"})",
       {l7 + ": unreadable or not a level record: does not hold the expected record: Height must be a whole number, "
             "not the string \"tall\""}},
      {"a list for a record",
       l7,
       "[1, 2]",
       {l7 + ": unreadable or not a level record: does not hold the expected record: the level must be an object, not "
             "an array"}},
      {"an object for a list",
       l7,
       R"({"Height":8,"Width":7,"TargetColorsCount":{"0":3}})",
       {l7 + ": unreadable or not a level record: does not hold the expected record: TargetColorsCount must be a "
             "list, not an object"}},
      {"a list for an entry",
       l7,
       Entries("[1]"),
       {l7 + ": unreadable or not a level record: does not hold the expected record: LevelDataList entry 0: the "
             "entry must be an object, not an array"}},
      {"a whole number written as a fraction",
       l7,
       R"({"Height":8,"Width":7.0})",
       {l7 + ": unreadable or not a level record: does not hold the expected record: Width must be a whole number, "
             "not 7.0"}},
      {"empty file", l7, "  ", {l7 + ": empty"}},
      {"missing file",
       "LevelData_0023.json",
       "",
       {"LevelData_0023.json: missing (the tutorial file and files 0001 to 0023 are needed)"}},
      {"no board", l7, R"({"Height":0,"Width":7})", {l7 + ": no board (Width 7, Height 0)"}},
      {"unknown template",
       l7,
       Entries(
           R"({"PrefabID":1,"ColorID":[0],"PositionX":0,"PositionY":0},{"PrefabID":42,"PositionX":3,"PositionY":0})"),
       {l7 + ": entry 1: PrefabID 42 is not a container template (0..18)"}},
      {"negative template",
       l7,
       Entries(R"({"PrefabID":-1,"ColorID":[0],"PositionX":0,"PositionY":0})"),
       {l7 + ": entry 0: PrefabID -1 is not a container template (0..18)",
        l7 + ": goal colour 0 (TargetColorsCount 3) is on no container of the board"}},
      {"too many colours",
       l7,
       Entries(R"({"PrefabID":1,"ColorID":[0,1],"PositionX":0,"PositionY":0})"),
       {l7 + ": entry 0: ColorID has 2 colours but template 1 has 1 items"}},
      {"past the right edge",
       l7,
       Entries(R"({"PrefabID":0,"ColorID":[0,1,2],"PositionX":5,"PositionY":0})"),
       {l7 + ": entry 0: item at (7, 0) is outside the board (columns 0..6, rows 0..9)"}},
      {"left of the board",
       l7,
       Entries(R"({"PrefabID":1,"ColorID":[0],"PositionX":-1,"PositionY":0})"),
       {l7 + ": entry 0: item at (-1, 0) is outside the board (columns 0..6, rows 0..9)"}},
      // Template 16 stands upright: its second item is one row below its origin.
      {"below the bottom row",
       l7,
       Entries(R"({"PrefabID":16,"ColorID":[0,1],"PositionX":0,"PositionY":0})"),
       {l7 + ": entry 0: item at (0, -1) is outside the board (columns 0..6, rows 0..9)"}},
      {"above the entry rows",
       l7,
       Entries(R"({"PrefabID":1,"ColorID":[0],"PositionX":0,"PositionY":10})"),
       {l7 + ": entry 0: item at (0, 10) is outside the board (columns 0..6, rows 0..9)"}},
      {"in the top entry row", l7, Entries(R"({"PrefabID":1,"ColorID":[0],"PositionX":6,"PositionY":9})"), {}},
      {"overlap",
       l7,
       Entries(
           R"({"PrefabID":0,"ColorID":[0,1,2],"PositionX":0,"PositionY":0},{"PrefabID":1,"PositionX":1,"PositionY":0},)"
           R"({"PrefabID":5,"PositionX":2,"PositionY":1})"),
       {l7 + ": entry 1: overlaps entry 0 at (1, 0)", l7 + ": entry 2: overlaps entry 0 at (2, 0)"}},
      // Numbers the game could not use: refused by the checker and the game alike.
      {"a boolean width",
       l7,
       R"({"Height":8,"Width":true})",
       {l7 + ": unreadable or not a level record: does not hold the expected record: "
             "Width must be a whole number, not true"}},
      {"a fractional width",
       l7,
       R"({"Height":8,"Width":7.5})",
       {l7 + ": unreadable or not a level record: does not hold the expected record: "
             "Width must be a whole number, not 7.5"}},
      {"a key given twice",
       l7,
       R"({"Height":8,"Width":7,"Width":9})",
       {l7 + ": unreadable or not a level record: is not valid JSON: key \"Width\" appears twice in one object"}},
      {"a position past the integer range",
       l7,
       Entries(R"({"PrefabID":1,"ColorID":[0],"PositionX":99999999999,"PositionY":0})"),
       {l7 + ": unreadable or not a level record: does not hold the expected record: "
             "LevelDataList entry 0: PositionX 99999999999 is outside the integer range"}},
      {"a position at the integer limit",
       l7,
       Entries(R"({"PrefabID":0,"ColorID":[0,1,2],"PositionX":2147483647,"PositionY":0})"),
       {l7 + ": entry 0: item at (2147483647, 0) is outside the board (columns 0..6, rows 0..9)"}},
      {"a board too large",
       l7,
       R"({"Height":8,"Width":101})",
       {l7 + ": board too large (Width 101, Height 8; at most 100 a side)"}},
      {"moves and goals out of range",
       l7,
       R"({"Height":8,"Width":7,"MoveCount":-1,"TargetColorsCount":[2147483647,0,0,0,-2],"LevelDataList":[)"
       R"({"PrefabID":1,"ColorID":[0],"PositionX":0,"PositionY":0}]})",
       {l7 + ": MoveCount is -1, outside 0..9999", l7 + ": TargetColorsCount entry 0 is 2147483647, outside 0..9999",
        l7 + ": TargetColorsCount entry 4 is -2, outside 0..9999"}},
      // Each piece holds an item and the board has 7 x (8 + 2) cells.
      {"more pieces than cells",
       l7,
       Entries([] {
         // 71 is the smallest count that cannot fit in 70 cells. All the pieces sit on (0, 0), yet
         // no overlap is expected: the count alone settles the matter, and 70 further lines would
         // bury it.
         std::string list;
         // The comma goes before every piece but the first, which keeps the list valid JSON. The
         // std::string is needed because two string literals cannot be joined with +.
         for (int i = 0; i < 71; ++i)
           list += std::string(i ? "," : "") + R"({"PrefabID":1,"ColorID":[0],"PositionX":0,"PositionY":0})";
         return list;
       }()),
       {l7 + ": 71 pieces cannot fit on a board of 70 cells (Width 7, Height 8 and the two entry rows)"}},
      {"goals not one per colour",
       l7,
       Entries(R"({"PrefabID":1,"ColorID":[0],"PositionX":0,"PositionY":0})", "[3,0]"),
       {l7 + ": TargetColorsCount has 2 counts; a level has 5"}},
      {"an unknown colour",
       l7,
       Entries(R"({"PrefabID":1,"ColorID":[0],"PositionX":0,"PositionY":0},)"
               R"({"PrefabID":1,"ColorID":[-3],"PositionX":1,"PositionY":0})"),
       {l7 + ": entry 1: ColorID entry 0 is -3; colours are 0..9 and 100 (a fuze item)"}},
      {"too few tutorial containers",
       "LevelData_0001_Tutorial.json",
       kLevel,
       {"LevelData_0001_Tutorial.json: 1 containers; the tutorial needs at least 8"}},
      {"goal colour nowhere",
       l7,
       Entries(R"({"PrefabID":1,"ColorID":[0],"PositionX":0,"PositionY":0})", "[3,0,0,0,5]"),
       {l7 + ": goal colour 4 (TargetColorsCount 5) is on no container of the board"}},
      // A short ColorID keeps the template's colours: template 0 brings 0, 1, 2.
      {"goal colour from the template",
       l7,
       Entries(R"({"PrefabID":0,"ColorID":[3],"PositionX":0,"PositionY":0})", "[0,0,4,3,0]"),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempFolder folder;
    // The clean set has to come first, since the case then overwrites or removes one of its files.
    WriteCleanSet(folder);
    const std::string path = folder / ("LevelDatas/" + c.file);
    // Only a text of no characters removes the file. The two blanks of the "empty file" case are
    // written out, so the checker meets a file that exists and calls it empty, not missing.
    if (c.text.empty())
      std::filesystem::remove(path);
    else
      testing_support::WriteText(path, c.text);
    const auto lines = Lines(folder / "LevelDatas");
    EXPECT_EQ(lines, c.faults);
  }
}

// What no board can hold is refused before it is looked at piece by piece:
// a file past the size limit is not read, and a list past the piece limit is
// not turned into records (generated here: no such file is kept).
TEST_F(LevelCheck, RefusesWhatNoBoardCanHoldInWords) {
  const std::string l7 = "LevelData_0007.json";
  std::string manyPieces = R"({"Height":8,"Width":7,"MoveCount":10,"LevelDataList":[)";
  // A piece takes 15 bytes with its comma, so 200,000 of them come to about 3,000,000 bytes. That
  // stays under the 4,194,304 byte limit, so the piece limit is what refuses this file, not the
  // size limit.
  for (int i = 0; i < 200000; ++i) manyPieces += std::string(i ? "," : "") + R"({"PrefabID":1})";
  manyPieces += "]}";
  std::string oneTooMany = R"({"Height":100,"Width":100,"LevelDataList":[)";
  // The loop runs to the limit inclusive and so writes 10,201 pieces, one more than the 100 x 102
  // = 10,200 cells of the largest board. Empty objects will do, because the list is refused before
  // they are turned into records.
  for (int i = 0; i <= zu::tarn::game::kMaxLevelPieces; ++i) oneTooMany += std::string(i ? "," : "") + "{}";
  oneTooMany += "]}";
  // A clean level padded with spaces to one byte past the limit.
  std::string tooLarge = kLevel;
  // Spaces after the closing brace are legal JSON, so the level itself stays clean and its length
  // is the only reason left to refuse it.
  tooLarge.resize(zu::tarn::game::kMaxLevelFileBytes + 1, ' ');
  std::string largest = kLevel;
  // Exactly 4,194,304 bytes must still be read and found clean: the limit is the most a file may
  // hold, not the first size refused.
  largest.resize(zu::tarn::game::kMaxLevelFileBytes, ' ');
  const struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> faults;
  } cases[] = {
      {"200,000 pieces",
       manyPieces,
       {l7 + ": unreadable or not a level record: does not hold the expected record: LevelDataList has 200000 "
             "pieces; no board holds more than 10200 (100 x 102 cells with the entry rows)"}},
      {"one piece past the largest board",
       oneTooMany,
       {l7 + ": unreadable or not a level record: does not hold the expected record: LevelDataList has 10201 "
             "pieces; no board holds more than 10200 (100 x 102 cells with the entry rows)"}},
      {"a byte past the size limit",
       tooLarge,
       {l7 + ": unreadable or not a level record: cannot be read: it is larger than 4 MiB (4194304 bytes), the "
             "most it may hold"}},
      {"a file at the size limit", largest, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempFolder folder;
    WriteCleanSet(folder);
    testing_support::WriteText(folder / ("LevelDatas/" + l7), c.text);
    // A refusal is the file's only fault: nothing is added about goals or overlapping pieces, as
    // no record was made to check.
    EXPECT_EQ(Lines(folder / "LevelDatas"), c.faults);
  }
}

// A folder, a pipe or a link to a device named like a level file is no level
// file: the checker says so for each (and never waits on the pipe) instead of
// passing over it and calling the file missing.
TEST_F(LevelCheck, SaysWhenALevelFileIsAFolderAPipeOrADevice) {
  testing_support::TempFolder folder;
  WriteCleanSet(folder);
  const std::string levels = folder / "LevelDatas";
  // The clean files are removed first because a folder, a pipe or a link cannot be made under a
  // name already taken.
  std::filesystem::remove(levels + "/LevelData_0007.json");
  std::filesystem::create_directory(levels + "/LevelData_0007.json");
  std::filesystem::remove(levels + "/LevelData_0008.json");
  // Opening a pipe for reading normally waits for a writer, and this one has none. A checker that
  // opened the file before looking at its type would hang here.
  ASSERT_EQ(::mkfifo((levels + "/LevelData_0008.json").c_str(), 0644), 0);
  std::filesystem::remove(levels + "/LevelData_0009.json");
  // /dev/zero has no end, so reading it whole would not finish. The link has to be followed to
  // learn that a device is behind it.
  std::filesystem::create_symlink("/dev/zero", levels + "/LevelData_0009.json");
  const std::vector<std::string> expected = {
      "LevelData_0007.json: unreadable or not a level record: cannot be read: it is a folder, not a file",
      "LevelData_0008.json: unreadable or not a level record: cannot be read: it is a device or a pipe, not a "
      "regular file",
      "LevelData_0009.json: unreadable or not a level record: cannot be read: it is a device or a pipe, not a "
      "regular file",
  };
  EXPECT_EQ(Lines(levels), expected);

  // The same folder goes through the command line, this time named by its parent, to show that the
  // binary prints these lines and turns them into exit status 1.
  const testing_support::BinaryRun run = testing_support::RunBinary("--check-levels " + folder.path().string());
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  // The added line break means that the fault must end where the expected text ends, with nothing
  // after it.
  for (const std::string& line : expected) EXPECT_NE(run.out.find(line + "\n"), std::string::npos) << run.out;
  // The three unreadable entries still count as checked: 21 clean files and 3 faulty ones make 24.
  EXPECT_NE(run.out.find("24 level files checked in " + levels + ": 3 faults"), std::string::npos) << run.out;
}

TEST_F(LevelCheck, TheShippedLevelFilesAreClean) {
  const auto report = lc::CheckLevelFolder(kAssets + "/LevelDatas", *templates_);
  EXPECT_EQ(report.filesChecked, 24);
  // Each fault is reported without stopping the test, so one run lists everything wrong with the
  // shipped levels.
  for (const auto& f : report.faults) ADD_FAILURE() << f.Line();
}

// Pins the three answers of the command: 0 when every file is clean, 1 when there are faults or no
// templates to check against, and 2 when the given path is not a folder.
TEST_F(LevelCheck, FindsTheFolderAndAnswersWithAnExitCode) {
  runtime_.reset();  // the command makes its own runtime
  testing_support::TempFolder folder;
  WriteCleanSet(folder);
  std::ostringstream out, err;
  // The folder given is the parent of LevelDatas, so the command has to step into it by itself.
  EXPECT_EQ(lc::RunLevelCheck(folder.path().string(), kAssets, out, err), 0) << out.str();
  EXPECT_NE(out.str().find("24 level files checked"), std::string::npos) << out.str();
  // The colon and space in front keep a count such as "10 faults" from passing as 0.
  EXPECT_NE(out.str().find(": 0 faults"), std::string::npos) << out.str();

  // The LevelDatas folder itself will do; a broken file makes it answer 1.
  testing_support::WriteText(folder / "LevelDatas/LevelData_0003.json", Entries(R"({"PrefabID":99})"));
  // Empties the stream, which otherwise keeps the earlier report, so that the searches below see
  // only the new one.
  out.str("");
  EXPECT_EQ(lc::RunLevelCheck(folder / "LevelDatas", kAssets, out, err), 1);
  EXPECT_NE(out.str().find("LevelData_0003.json: entry 0: PrefabID 99"), std::string::npos) << out.str();
  // One bad entry makes two faults: template 99 is unknown, and without that piece the goal colour
  // 0 is on no container.
  EXPECT_NE(out.str().find(": 2 faults"), std::string::npos) << out.str();

  // No templates: nothing can be checked.
  out.str("");
  // The no-assets folder is not created, so the template table cannot be found. The levels are
  // still there, but the answer is about the templates.
  EXPECT_EQ(lc::RunLevelCheck(folder.path().string(), folder / "no-assets", out, err), 1);
  EXPECT_NE(out.str().find("WrapperContainerItem.json: no container templates"), std::string::npos) << out.str();

  // A wrong path is a mistake in the call rather than a fault in a level, so it has its own status
  // and its message goes to the error stream.
  EXPECT_EQ(lc::RunLevelCheck(folder / "nowhere", kAssets, out, err), 2);
  EXPECT_NE(err.str().find("is not a folder"), std::string::npos);
}

TEST(LevelCheckOption, TheBinaryChecksTheShippedAssetsAndExits) {
  const testing_support::BinaryRun clean = testing_support::RunBinary("--check-levels " + kAssets);
  EXPECT_EQ(clean.status, 0) << clean.out << clean.err;
  EXPECT_NE(clean.out.find("24 level files checked"), std::string::npos) << clean.out;
  // The option without a folder is a usage error and answers 2, the same status as a path that is
  // no folder.
  const testing_support::BinaryRun usage = testing_support::RunBinary("--check-levels");
  EXPECT_EQ(usage.status, 2) << usage.out << usage.err;
}

}  // namespace
