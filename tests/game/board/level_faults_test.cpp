// A level file that cannot be built: the board says why (naming the file and
// the entry at fault) and stays empty, and the interface gets no goals and no
// moves. A corrected file builds on the next restart.
#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"

namespace {

using board_test::BoardFixture;
using board_test::LevelJson;
using board_test::Piece;

using BoardLevelFaults = BoardFixture;

// Runs a table of broken level files through one scene: the first case starts it and the later
// ones restart it, so a fault is met both ways. Each reason must appear in the board's error and
// in the text on screen, while the tiles, containers, goals and moves are gone. A good file is
// then written and restarted, which proves that the fault leaves nothing behind and gives the next
// case a full board to clear.
TEST_F(BoardLevelFaults, AFaultyFileShowsWhyAndBuildsNothing) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file at all
    // Fragments that must all occur in the message, so its exact wording can change around them.
    std::vector<std::string> said;
  };
  // The texts are kept in named strings because a Case holds only a pointer, which a temporary
  // would leave dangling.
  const std::string good = LevelJson(7, 8, {{0, 0, 0}}).dump();
  // Entries are counted from 0, so the unknown template 99 is reported as entry 2.
  const std::string badPrefab = LevelJson(7, 8, {{0, 0, 0}, {1, 4, 0}, {99, 5, 0}}).dump();
  const std::string negativePrefab = LevelJson(7, 8, {{-1, 0, 0}}).dump();
  const std::string longColors = LevelJson(7, 8, {{0, 0, 0}, {2, 3, 0, {1, 2, 3}}}).dump();
  // A board 7 wide has columns 0 to 6, so column 7 is the first one outside.
  const std::string outside = LevelJson(7, 8, {{0, 0, 0}, {1, 7, 0}}).dump();
  const std::string overlapping = LevelJson(7, 8, {{0, 0, 0}, {1, 0, 0}}).dump();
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
      {"a boolean width", "{\"Width\": true, \"Height\": 8}", {"Width must be a whole number, not boolean"}},
      {"a key given twice", "{\"Width\": 7, \"Width\": 8, \"Height\": 8}", {"key \"Width\" appears twice"}},
      {"a board too large", "{\"Width\": 100000, \"Height\": 8}", {"board too large"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.text) WriteLevelText(1, c.text);
    if (!grid) {
      StartScene();
    } else {
      // A value other than 0, so that the 0 expected below shows a reset and not a counter nobody
      // touched.
      ui->SetMoveCounter(9);
      grid->RestartLevel();
    }
    // The previous case left a built board, and destroyed objects stay until the end of a frame,
    // so the live counts need frames to pass.
    rt.StepFrames(3);
    for (const std::string& part : c.said) {
      EXPECT_NE(grid->levelError().find(part), std::string::npos) << grid->levelError();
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
    EXPECT_TRUE(grid->levelError().empty());
    EXPECT_FALSE(errorText->gameObject().activeSelf());
    // The file's 8 rows and the 2 entry rows make 10, times 7 columns: 70 tiles.
    EXPECT_EQ(Live<Tile>(), 7u * 10u);
    EXPECT_EQ(grid->draggableItemContainers().size(), 1u);
    // Removes the good file, so a case without text really finds none.
    std::filesystem::remove(LevelPath(1));
  }
}

// Template 0 has three items, so three colours are the longest list it takes. The empty list on
// the second piece is accepted as well.
TEST_F(BoardLevelFaults, AColorIdListAsLongAsTheTemplateIsAccepted) {
  WriteLevel(1, LevelJson(7, 8, {{0, 0, 0, {1, 2, 3}}, {1, 4, 0, {}}}));
  StartScene();
  EXPECT_TRUE(grid->levelError().empty()) << grid->levelError();
  EXPECT_EQ(grid->draggableItemContainers().size(), 2u);
}

}  // namespace
