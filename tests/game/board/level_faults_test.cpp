// A level file that cannot be built: the board says why (naming the file and
// the entry at fault) and stays empty, and the interface gets no goals and no
// moves. A corrected file builds on the next restart.
#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"
#include "game/board/level_file_check.h"
#include "game/state/level_data.h"

namespace {

using board_test::BoardFixture;
using board_test::LevelJson;
using board_test::Piece;

using BoardLevelFaults = BoardFixture;

TEST_F(BoardLevelFaults, AFaultyFileShowsWhyAndBuildsNothing) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file at all
    std::vector<std::string> said;
  };
  const std::string good = LevelJson(7, 8, {{0, 0, 0}}).dump();
  const std::string badPrefab = LevelJson(7, 8, {{0, 0, 0}, {1, 4, 0}, {99, 5, 0}}).dump();
  const std::string negativePrefab = LevelJson(7, 8, {{-1, 0, 0}}).dump();
  const std::string longColors = LevelJson(7, 8, {{0, 0, 0}, {2, 3, 0, {1, 2, 3}}}).dump();
  const std::string outside = LevelJson(7, 8, {{0, 0, 0}, {1, 7, 0}}).dump();
  const std::string overlapping = LevelJson(7, 8, {{0, 0, 0}, {1, 0, 0}}).dump();
  std::string manyPieces = R"({"Height":8,"Width":7,"MoveCount":10,"LevelDataList":[)";
  for (int i = 0; i < 200000; ++i) manyPieces += std::string(i ? "," : "") + R"({"PrefabID":1})";
  manyPieces += "]}";
  std::string tooLarge = good;
  tooLarge.resize(zu::tarn::game::kMaxLevelFileBytes + 1, ' ');
  const Case cases[] = {
      {"missing", nullptr, {"LevelData_0001.json", "missing"}},
      {"empty", "", {"LevelData_0001.json", "empty"}},
      {"not JSON", "{\"Width\": 7,", {"LevelData_0001.json", "not a valid level"}},
      {"not a level", "[1, 2, 3]", {"LevelData_0001.json", "not a valid level"}},
      {"no board", "{\"Width\": 0, \"Height\": 8}", {"LevelData_0001.json", "no board"}},
      {"unknown PrefabID", badPrefab.c_str(), {"LevelData_0001.json", "entry 2", "PrefabID 99"}},
      {"negative PrefabID", negativePrefab.c_str(), {"entry 0", "PrefabID -1"}},
      {"ColorID too long", longColors.c_str(), {"LevelData_0001.json", "entry 1", "ColorID has 3", "template 2"}},
      // What the level checker refuses, the game refuses too.
      {"outside the board", outside.c_str(), {"entry 1", "item at (7, 0) is outside the board"}},
      {"overlapping", overlapping.c_str(), {"entry 1", "overlaps entry 0 at (0, 0)"}},
      {"a boolean width", "{\"Width\": true, \"Height\": 8}", {"Width must be a whole number, not true"}},
      {"a key given twice", "{\"Width\": 7, \"Width\": 8, \"Height\": 8}", {"key \"Width\" appears twice"}},
      {"a board too large", "{\"Width\": 100000, \"Height\": 8}", {"board too large"}},
      // No board holds these: refused before they are looked at piece by piece.
      {"200,000 pieces",
       manyPieces.c_str(),
       {"LevelData_0001.json", "LevelDataList has 200000 pieces; no board holds more than 10200"}},
      {"past the size limit",
       tooLarge.c_str(),
       {"LevelData_0001.json", "it is larger than 4 MiB (4194304 bytes), the most it may hold"}},
      {"a word where a number belongs",
       "{\"Width\": seven}",
       {"is not valid JSON: at line 1, column 11: unexpected 's'"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.text) WriteLevelText(1, c.text);
    if (!grid) {
      StartScene();
    } else {
      ui->SetMoveCounter(9);
      grid->RestartLevel();
    }
    rt.StepFrames(3);
    for (const std::string& part : c.said) {
      EXPECT_NE(grid->levelFile.error().find(part), std::string::npos) << grid->levelFile.error();
      EXPECT_NE(errorText->text.find(part), std::string::npos) << errorText->text;
    }
    EXPECT_TRUE(errorText->gameObject().activeSelf());
    EXPECT_EQ(Live<Tile>(), 0u);
    EXPECT_EQ(Live<DraggableItemContainer>(), 0u);
    EXPECT_TRUE(grid->draggableItemContainers().empty());
    EXPECT_EQ(grid->width(), 0);
    EXPECT_EQ(grid->GetTileValue(0, 0), nullptr);
    EXPECT_EQ(ui->MoveCounter(), 0);
    EXPECT_EQ(ui->goalCounters(), std::vector<int>(kGoalSlots, 0));
    EXPECT_TRUE(grid->_levelColorIdList.empty());

    // Fixed, the same level builds on the next restart and the message goes.
    WriteLevelText(1, good);
    grid->RestartLevel();
    rt.StepFrames(1);
    EXPECT_TRUE(grid->levelFile.error().empty());
    EXPECT_FALSE(errorText->gameObject().activeSelf());
    EXPECT_EQ(Live<Tile>(), 7u * 10u);
    EXPECT_EQ(grid->draggableItemContainers().size(), 1u);
    std::filesystem::remove(LevelPath(1));
  }
}

TEST_F(BoardLevelFaults, AColorIdListAsLongAsTheTemplateIsAccepted) {
  WriteLevel(1, LevelJson(7, 8, {{0, 0, 0, {1, 2, 3}}, {1, 4, 0, {}}}));
  StartScene();
  EXPECT_TRUE(grid->levelFile.error().empty()) << grid->levelFile.error();
  EXPECT_EQ(grid->draggableItemContainers().size(), 2u);
}

// The rule on the largest board full of one-item pieces: every cell is looked
// at once, however many pieces (the overlap check keeps one owner per cell,
// not a list of pieces to compare), and a piece more is refused by count.
TEST(LevelRule, ABoardFullOfPiecesIsCheckedCellByCell) {
  WrapperContainerItem templates;
  templates.DraggableItemContainers.resize(2);
  templates.DraggableItemContainers[1].Items = {ContainerItemTemplate{}};  // one item at the origin
  zu::tarn::game::WrapperLevelData level;
  level.Width = kMaxBoardSide;
  level.Height = kMaxBoardSide;
  std::vector<zu::tarn::game::LevelData> pieces;
  for (int c = 0; c < kMaxBoardSide; ++c)
    for (int r = 0; r < kMaxBoardSide + 2; ++r) pieces.push_back({1, std::vector<int>{0}, c, r});
  ASSERT_EQ(pieces.size(), static_cast<std::size_t>(zu::tarn::game::kMaxLevelPieces));
  level.LevelDataList = pieces;
  EXPECT_TRUE(LevelFaults(level, templates).empty());

  // The last piece moved onto the first one's cell: the one overlap is found.
  level.LevelDataList->back().PositionX = 0;
  level.LevelDataList->back().PositionY = 0;
  const auto overlap = LevelFaults(level, templates);
  ASSERT_EQ(overlap.size(), 1u);
  EXPECT_EQ(overlap[0].entry, zu::tarn::game::kMaxLevelPieces - 1);
  EXPECT_EQ(overlap[0].text, "overlaps entry 0 at (0, 0)");

  // On a smaller board the same pieces cannot all fit.
  level.Width = 10;
  level.Height = 10;
  const auto crowded = LevelFaults(level, templates);
  ASSERT_EQ(crowded.size(), 1u);
  EXPECT_EQ(crowded[0].entry, -1);
  EXPECT_EQ(crowded[0].text,
            "10200 pieces cannot fit on a board of 120 cells (Width 10, Height 10 and the two entry rows)");
}

}  // namespace
