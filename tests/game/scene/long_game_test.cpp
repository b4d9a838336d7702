// Fifty turns of real play on a shipped level: whatever the player does, the
// board never disagrees with itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/support/game_harness.h"

namespace {

std::string ReadShipped(const std::string& name) {
  std::ifstream in(std::filesystem::path(BLOCKFUZE_DEFAULT_ASSETS) / "LevelDatas" / (name + ".json"));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LongGame, FiftyTurnsKeepTheBoardConsistent) {
  blockfuze::testing::GameHarness h;
  h.SetPref("Tutorial", 5);
  h.SetPref("Level", 2);  // plays LevelData_0001
  const std::string level = ReadShipped("LevelData_0001");
  ASSERT_FALSE(level.empty());
  h.WriteLevelFile("LevelData_0001", level);
  h.Start();
  ASSERT_TRUE(h.Settle());

  std::mt19937 pick(7);
  int turns = 0, restarts = 0;
  for (int attempt = 0; turns < 50 && attempt < 400; ++attempt) {
    GridManager& g = h.grid();
    if (g.IsLevelEnd()) {
      g.RestartLevel();
      ++restarts;
      h.Frames(3);
      ASSERT_TRUE(h.Settle());
      continue;
    }
    std::vector<DraggableItemContainer*> movable;
    for (const auto& c : g.draggableItemContainers())
      if (c && !c->IsFuze() && !c->DraggableItems().empty()) movable.push_back(c.get());
    ASSERT_FALSE(movable.empty());
    DraggableItemContainer* c = movable[pick() % movable.size()];
    DraggableItem* item = c->DraggableItems().front().get();
    ASSERT_NE(item, nullptr);
    const int column = static_cast<int>(pick() % static_cast<unsigned>(g.width() - c->Width + 1));
    h.Drag(static_cast<int>(item->StartPositionX), static_cast<int>(item->StartPositionY), column);
    ++turns;
    ASSERT_EQ(h.DirtyMismatch(), 0) << "after turn " << turns;
  }
  EXPECT_EQ(turns, 50);
  SUCCEED() << restarts << " restarts";
}

}  // namespace
