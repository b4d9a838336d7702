// The tutorials hide nothing the player needs: on every screen the layout is
// checked at, no part of a tutorial's words (the first level's four banners,
// the boosters' first-use cards on levels 2, 3 and 4) lies over a cell of the
// board, a booster or a tag of the booster bar; a booster tutorial's hand,
// through the whole of its bob, lies over no cell, no tag and no booster but
// the one it points at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/services/temp_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/board/grid_manager.h"
#include "game/board/item_look.h"
#include "game/board/tile.h"
#include "game/support/game_harness.h"
#include "game/support/screen_shapes.h"
#include "game/ui/pointing_hand.h"

namespace {

using blockfuze::testing::Describe;
using blockfuze::testing::GameHarness;
using blockfuze::testing::kShotScreens;
using blockfuze::testing::Screen;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// A part of the screen the tutorial must leave in sight, and what it is.
struct Kept {
  std::string what;
  Rect rect;
};

// The shipped level files, in the harness's data folder.
void WriteShippedLevels(GameHarness& game) {
  for (const auto& entry : std::filesystem::directory_iterator(std::string(BLOCKFUZE_DEFAULT_ASSETS) + "/LevelDatas"))
    if (entry.path().extension() == ".json")
      game.WriteLevelFile(entry.path().stem().string(), testing_support::ReadText(entry.path().string()));
}

bool Overlap(const Rect& a, const Rect& b) {
  constexpr float kEdge = 0.5f;  // pixels shared along a border do not count
  return a.x + kEdge < b.x + b.w && b.x + kEdge < a.x + a.w && a.y + kEdge < b.y + b.h && b.y + kEdge < a.y + a.h;
}

// Every cell of the board, entry rows included, through the main camera.
void Cells(GameHarness& game, std::vector<Kept>& out) {
  GridManager& grid = game.grid();
  const engine::Camera* camera = engine::Camera::main(game.runtime().world());
  ASSERT_NE(camera, nullptr);
  for (int c = 0; c < grid.width(); ++c)
    for (int r = 0; r < grid.height(); ++r) {
      const Tile* tile = grid.GetTileValue(c, r);
      if (!tile) continue;
      const engine::Vec3 centre = tile->gameObject().position() + board_look::kCellCentreOffset;
      const Vec2 a = camera->WorldToScreenPoint({centre.x - 0.5f, centre.y + 0.5f, 0});
      const Vec2 b = camera->WorldToScreenPoint({centre.x + 0.5f, centre.y - 0.5f, 0});
      out.push_back({"cell (" + std::to_string(c) + ", " + std::to_string(r) + ")", {a.x, a.y, b.x - a.x, b.y - a.y}});
    }
}

bool IsTag(const GameObject& o) { return o.name().rfind("_availableImages", 0) == 0 || o.name() == "UnlockTag"; }

// The booster bar's shown boosters and locks (but `pointedAt`) and every
// shown tag on them.
void BarParts(GameHarness& game, Vec2 screen, const GameObject* pointedAt, std::vector<Kept>& out) {
  GridManager& grid = game.grid();
  std::vector<const GameObject*> boosters;
  for (const auto& list : {grid._boosterButtonList, grid._boosterButtonLockList})
    for (const auto& handle : list)
      if (const GameObject* o = handle.get(); o && o->activeInHierarchy()) boosters.push_back(o);
  for (const GameObject* booster : boosters) {
    if (booster != pointedAt)
      out.push_back({booster->name(), booster->GetComponent<engine::UIRect>()->ScreenRect(screen)});
    for (const GameObject* part : booster->children())
      if (IsTag(*part) && part->activeInHierarchy())
        out.push_back({booster->name() + "/" + part->name(), part->GetComponent<engine::UIRect>()->ScreenRect(screen)});
  }
  EXPECT_EQ(boosters.size(), 3u) << "the bar's three boosters or locks were found";
}

// What is drawn of `o` and its parts that are switched on (`o` itself taken
// as shown), but `except` and its parts, with each part's path.
void Drawn(const GameObject& o, Vec2 screen, const std::string& path, std::vector<Kept>& out,
           const GameObject* except = nullptr) {
  if (&o == except) return;
  const auto* rect = o.GetComponent<engine::UIRect>();
  if (rect && (o.GetComponent<engine::Image>() || o.GetComponent<engine::Text>()))
    out.push_back({path, rect->ScreenRect(screen)});
  for (const GameObject* child : o.children())
    if (child->activeSelf()) Drawn(*child, screen, path + "/" + child->name(), out, except);
}

// False, with a failure for each, when a part of `tutorial` covers one of `kept`.
bool ExpectClear(const std::vector<Kept>& tutorial, const std::vector<Kept>& kept) {
  bool clear = true;
  for (const Kept& t : tutorial)
    for (const Kept& k : kept)
      if (Overlap(t.rect, k.rect)) {
        ADD_FAILURE() << t.what << " at " << Describe(t.rect) << " covers " << k.what << " at " << Describe(k.rect);
        clear = false;
      }
  return clear;
}

TEST(TutorialBubbles, TheFirstLevelsBannersLeaveTheBoardAndTheBoosterBarInSight) {
  for (const Screen& screen : kShotScreens) {
    SCOPED_TRACE(screen.name);
    GameHarness game;  // a fresh install: straight into the first level's tutorial
    game.SetScreenSize(screen.size);
    game.SetPref("Level", 1);
    WriteShippedLevels(game);
    game.Start();
    game.Frames(90);
    GridManager& grid = game.grid();
    ASSERT_TRUE(grid._firstTutorialBG && grid._firstTutorialBG->activeInHierarchy());
    std::vector<Kept> kept;
    Cells(game, kept);
    ASSERT_GT(kept.size(), 60u) << "the board's cells were found";
    BarParts(game, screen.size, nullptr, kept);
    // The board and the bar stay where they are through the four steps; each
    // step's banner is checked where it is placed.
    for (const auto* banner :
         {&grid._firstTutorialBG, &grid._secondTutorialBG, &grid._thirdTutorialBG, &grid._fourthTutorialBG}) {
      ASSERT_TRUE(banner->get());
      std::vector<Kept> words;
      Drawn(**banner, screen.size, (*banner)->name(), words);
      ExpectClear(words, kept);
    }
  }
}

TEST(TutorialBubbles, EachBoostersFirstUseCardAndHandLeaveTheBoardAndTheTagsInSight) {
  struct Case {
    int level;
    int booster;  // whose first use it introduces
  };
  const Case cases[] = {{2, 0}, {3, 1}, {4, 2}};
  for (const Screen& screen : kShotScreens)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(screen.name) + ", level " + std::to_string(c.level));
      GameHarness game;
      game.SetScreenSize(screen.size);
      game.SetPref("Tutorial", 5);
      game.SetPref("Level", c.level);
      for (const char* key : {"UseHammer", "UseShuffle", "UseThunder"}) game.SetPref(key, 0);
      WriteShippedLevels(game);
      game.StartInLevel();
      game.Frames(30);
      GridManager& grid = game.grid();
      const GameObject* panel = grid._boosterTutorialPanelList[static_cast<std::size_t>(c.booster)].get();
      ASSERT_TRUE(panel && panel->activeInHierarchy()) << "the booster's tutorial is up";
      const GameObject* pointedAt = grid._boosterButtonList[static_cast<std::size_t>(c.booster)].get();
      ASSERT_TRUE(pointedAt && pointedAt->activeInHierarchy());

      std::vector<Kept> cells, bar, barButPointed;
      Cells(game, cells);
      ASSERT_GT(cells.size(), 60u) << "the board's cells were found";
      BarParts(game, screen.size, nullptr, bar);
      BarParts(game, screen.size, pointedAt, barButPointed);

      const PointingHand* hand = nullptr;
      for (const PointingHand* h : panel->GetComponentsInChildren<PointingHand>(false)) hand = h;
      ASSERT_NE(hand, nullptr) << "a hand points at the booster";
      // The words: everything drawn of the tutorial but the hand.
      std::vector<Kept> words;
      Drawn(*panel, screen.size, panel->name(), words, &hand->gameObject());
      ASSERT_FALSE(words.empty());
      ExpectClear(words, cells);
      ExpectClear(words, bar);
      // The hand, frame by frame through one bob and a bit.
      const int frames = static_cast<int>(PointingHand::kBobSeconds * 60) + 6;
      for (int f = 0; f < frames; f += 3) {
        std::vector<Kept> drawn;
        Drawn(hand->gameObject(), screen.size, hand->gameObject().name(), drawn);
        const bool clearOfCells = ExpectClear(drawn, cells);
        if (!ExpectClear(drawn, barButPointed) || !clearOfCells) break;  // one frame's faults tell the story
        game.Frames(3);
      }
    }
}

}  // namespace
