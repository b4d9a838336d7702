// The level files that ship with the game: their format, that they can be
// built as they stand (templates, colours, places, support, no ready-made
// match), that each opens with a move that clears, and the first level's
// tutorial played through its four steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/services/temp_folder.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/wrapper_container_item.h"
#include "game/state/game_model.h"
#include "game/support/game_harness.h"
#include "game/support/shipped_assets.h"
#include "game/turn/fuze.h"
#include "game/ui/ui_manager.h"

namespace {

using blockfuze::testing::GameHarness;
using nlohmann::json;
using nlohmann::ordered_json;

// Reads the text of the level files from the asset folder and checks it in two ways. The first two
// tests go through kFiles and look at the data alone: the JSON as written, then a board worked out
// cell by cell from the piece templates. The other two hand the same text to a GameHarness before
// it starts and play fixed drags on it. Those drags and the goals expected after them are written
// out by hand, so moving a piece in a level file can mean changing numbers here.
const std::string kFolder = std::string(BLOCKFUZE_DEFAULT_ASSETS) + "/LevelDatas/";
const char* const kFiles[] = {"LevelData_0001_Tutorial", "LevelData_0001", "LevelData_0002", "LevelData_0003",
                              "LevelData_0004"};

std::string Text(const std::string& name) { return testing_support::ReadText(kFolder + name + ".json"); }

TEST(ShippedLevels, AreWrittenAsTheGameWritesLevelFiles) {
  const std::vector<std::string> levelMembers = {"Height", "Width", "MoveCount", "TargetColorsCount", "LevelDataList"};
  const std::vector<std::string> entryMembers = {"PrefabID", "ColorID", "PositionX", "PositionY"};
  // ordered_json keeps members in the order they stand in the file, so comparing the lists checks
  // order as well as names. Plain json would sort them by key.
  const auto keys = [](const ordered_json& o) {
    std::vector<std::string> k;
    for (const auto& [key, value] : o.items()) k.push_back(key);
    return k;
  };
  for (const char* name : kFiles) {
    SCOPED_TRACE(name);
    const std::string text = Text(name);
    // Stops here on empty text, because parse throws on it.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_of("\n\t "), std::string::npos);  // no indentation
    const ordered_json level = ordered_json::parse(text);
    EXPECT_EQ(keys(level), levelMembers);
    for (const auto& entry : level["LevelDataList"]) EXPECT_EQ(keys(entry), entryMembers);
  }
}

class ShippedLevelBoards : public ::testing::Test {
 protected:
  // Serves only to load the templates: no scene is loaded and no frame stepped.
  engine::Runtime rt{blockfuze::testing::ShippedAssets(), nullptr, nullptr};
};

TEST_F(ShippedLevelBoards, StandOnTheBoardAsTheFilesSay) {
  const auto templates = LoadWrapperContainerItem(rt.resources());
  ASSERT_TRUE(templates && !templates->DraggableItemContainers.empty());
  for (const char* name : kFiles) {
    SCOPED_TRACE(name);
    const json level = json::parse(Text(name));
    const int width = level["Width"], height = level["Height"], moves = level["MoveCount"];
    EXPECT_GE(width, 7);
    EXPECT_LE(width, 8);
    EXPECT_GE(height, 8);
    EXPECT_LE(height, 10);
    EXPECT_GE(moves, 15);
    EXPECT_LE(moves, 25);
    const std::vector<int> goals = level["TargetColorsCount"];
    ASSERT_EQ(goals.size(), 5u);
    int goalColours = 0;
    // Each goal above zero adds one, so {10, 10, 0, 0, 0} counts as 2 colours.
    for (const int g : goals) goalColours += g > 0;
    EXPECT_GE(goalColours, 2);
    EXPECT_LE(goalColours, 3);

    // Cell -> (entry, colour).
    std::map<std::pair<int, int>, std::pair<int, int>> cells;
    // One shape per entry, in file order, so an index here is also the entry number stored in
    // cells.
    std::vector<std::vector<std::pair<int, int>>> shapes;
    for (const auto& entry : level["LevelDataList"]) {
      const int prefab = entry["PrefabID"];
      ASSERT_GE(prefab, 0);
      // Both bounds are asserted before prefab is used as an index below.
      ASSERT_LT(prefab, static_cast<int>(templates->DraggableItemContainers.size()));
      const ContainerTemplate& t = templates->DraggableItemContainers[static_cast<std::size_t>(prefab)];
      ASSERT_FALSE(t.IsFuze);
      const std::vector<int> colours = entry["ColorID"];
      // An entry may list fewer colours than its template has items; the items left over keep the
      // template's own ID as their colour.
      ASSERT_LE(colours.size(), t.Items.size());
      shapes.emplace_back();
      for (std::size_t k = 0; k < t.Items.size(); ++k) {
        // Item offsets count from the entry's position: an entry at 3,1 with an item at offset 1,0
        // fills column 4, row 1.
        const int c = int(entry["PositionX"]) + t.Items[k].X, r = int(entry["PositionY"]) + t.Items[k].Y;
        EXPECT_TRUE(c >= 0 && c < width && r >= 0 && r < height) << "entry " << shapes.size() - 1;
        const int colour = k < colours.size() ? colours[k] : t.Items[k].ID;
        // emplace leaves a taken cell with its first owner and returns false, which is how an
        // overlap shows.
        EXPECT_TRUE(cells.emplace(std::pair(c, r), std::pair(int(shapes.size() - 1), colour)).second)
            << "two items on cell " << c << "," << r;
        shapes.back().push_back({c, r});
      }
    }
    // Nothing falls before the first move: each piece rests on the floor or on another piece.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      // One supported cell holds up the whole piece. A cell above another of the same piece does
      // not count, or an upright piece in mid-air would seem to rest on itself.
      bool rests = false;
      for (const auto& [c, r] : shapes[i]) {
        const auto below = cells.find({c, r - 1});
        rests = rests || r == 0 || (below != cells.end() && below->second.first != static_cast<int>(i));
      }
      EXPECT_TRUE(rests) << "entry " << i << " floats";
    }
    // No group of three is ready-made.
    std::set<std::pair<int, int>> seen;
    for (const auto& [start, owner] : cells) {
      if (seen.count(start)) continue;
      std::vector<std::pair<int, int>> group{start};
      seen.insert(start);
      // Flood fill over the four side neighbours, not diagonals. The group grows while it is
      // walked, so the loop goes by index; push_back could invalidate iterators.
      for (std::size_t g = 0; g < group.size(); ++g)
        for (const auto& [dc, dr] : {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1)}) {
          const std::pair next(group[g].first + dc, group[g].second + dr);
          const auto it = cells.find(next);
          // The insert into seen must come last. Marking a neighbour of another colour would make
          // the outer loop skip it, and its own group would never be measured.
          if (it != cells.end() && it->second.second == owner.second && seen.insert(next).second) group.push_back(next);
        }
      EXPECT_LT(group.size(), 3u) << "a match of colour " << owner.second << " at " << start.first << ","
                                  << start.second;
    }
  }
}

TEST(ShippedLevels, TheEarlyLevelsOpenWithAMoveThatClears) {
  // A drag takes the piece at column c, row r to column to. Clearing three items takes the goal
  // from 10 to 7. The level number is one above the file's, as level 1 plays the tutorial file.
  const struct {
    int level;
    const char* file;
    int c, r, to;
    int colour, goalBefore, goalAfter;
  } cases[] = {
      {2, "LevelData_0001", 4, 2, 3, 0, 10, 7},
      {3, "LevelData_0002", 4, 3, 3, 4, 10, 7},
      // Level 4 (file 0003) opens with the lightning's first use, which clears
      // a whole colour, so its board needs no ready move.
      {5, "LevelData_0004", 2, 1, 3, 1, 10, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    GameHarness game;
    game.WriteLevelFile(c.file, Text(c.file));
    game.SetPref("Level", c.level);
    // 5 is the value the tutorial reaches after its fourth step, so none of its steps is pending.
    game.SetPref("Tutorial", 5);
    for (const char* booster : {"UseHammer", "UseShuffle", "UseThunder"})  // past the first-use tutorials
      game.SetPref(booster, 1);
    game.StartInLevel();
    ASSERT_TRUE(game.grid().levelFile.error().empty()) << game.grid().levelFile.error();
    EXPECT_EQ(game.ui().GetGoalsWithIndex(c.colour), c.goalBefore);
    game.Drag(c.c, c.r, c.to);
    EXPECT_EQ(game.ui().GetGoalsWithIndex(c.colour), c.goalAfter);
    EXPECT_EQ(game.DirtyMismatch(), 0);
  }
}

int FuzePieces(GridManager& grid) {
  int n = 0;
  // The pointer is tested before IsFuze is called, so an empty slot adds nothing.
  for (const auto& c : grid.draggableItemContainers()) n += c && c->IsFuze();
  return n;
}

TEST(ShippedLevels, TheFirstLevelTeachesItsFourSteps) {
  GameHarness game;  // a fresh install: level 1, tutorial not started
  game.WriteLevelFile("LevelData_0001_Tutorial", Text("LevelData_0001_Tutorial"));
  game.Start();
  game.Settle();  // the containers register their items a frame after Start returns
  GridManager& grid = game.grid();
  // Held by reference, so the checks after each move read the current step.
  const auto& model = grid.gameModel();
  ASSERT_EQ(model.Tutorial(), 1);
  ASSERT_GE(grid.draggableItemContainers().size(), 8u);
  EXPECT_TRUE(grid._firstTutorialBG->activeSelf());

  // Each step plays on the board the one before it left, so the four moves only work in this
  // order.
  game.Drag(1, 2, 2);  // step 1: three blue
  EXPECT_EQ(model.Tutorial(), 2);
  EXPECT_EQ(game.ui().GetGoalsWithIndex(0), 2);

  game.Drag(3, 1, 2);  // step 2: four orange leave a fuze
  EXPECT_EQ(model.Tutorial(), 3);
  EXPECT_EQ(game.ui().GetGoalsWithIndex(1), 2);
  // Asserted, since the tap in step 3 needs this fuze to set off.
  ASSERT_EQ(FuzePieces(grid), 1);
  EXPECT_TRUE(grid._thirdTutorialBG->activeSelf());

  game.Tap(1, 0);  // step 3: the fuze blasts its row
  EXPECT_EQ(model.Tutorial(), 4);
  EXPECT_EQ(FuzePieces(grid), 0);
  EXPECT_TRUE(grid._fourthTutorialBG->activeSelf());

  game.Drag(7, 0, 6);  // step 4: three green
  EXPECT_EQ(model.Tutorial(), 5);
  EXPECT_EQ(game.ui().GetGoalsWithIndex(2), 2);
  // Two greens are still to be cleared, so finishing the tutorial does not finish the level.
  EXPECT_FALSE(grid.IsLevelEnd());
  EXPECT_EQ(game.ui().MoveCounter(), 11);
  EXPECT_EQ(game.DirtyMismatch(), 0);
}

}  // namespace
