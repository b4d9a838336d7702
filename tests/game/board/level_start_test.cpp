// The level build from its file: scene start-up, tiles and board arrays, the
// camera fitted to the board, the level-number wrap, goals and moves, the tutorial value,
// restart and the level export.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board_fixture.h"
#include "game/board/layout_settings.h"
#include "game/framework/io/file_system.h"
#include "game/state/game_model.h"
#include "game/state/level_data_json.h"

namespace {

using board_test::BoardFixture;
using board_test::LevelJson;
using board_test::Piece;

using BoardLevelStart = BoardFixture;

// Each value set before the scene starts differs from the one checked after it: frame rate 30
// against 60, logging on against off, tutorial 3 against 5. A check can therefore pass only if
// start-up itself did the work. The stored 1234 coins go the other way and must come through
// unchanged.
TEST_F(BoardLevelStart, CreationSetsUpTheRuntimeAndTheInterface) {
  WriteLevel(1, LevelJson(5, 6, {}));
  rt.prefs().SetInt("TotalMoney", 1234);
  rt.prefs().SetInt("Tutorial", 3);  // left half way
  rt.time().targetFrameRate = 30;
  engine::Log::SetEnabled(true);
  StartScene();

  EXPECT_GE(rt.tweens().Capacity(), 10000);
  EXPECT_EQ(rt.time().targetFrameRate, 60);
  EXPECT_FALSE(engine::Log::Enabled());
  EXPECT_EQ(rt.prefs().GetInt("Tutorial"), 5);
  // The interface got the model before anything else could show coins.
  EXPECT_EQ(grid->gameModel().TotalMoney(), 1234);
  EXPECT_FALSE(ui->TotalCoinText->text.empty());
  EXPECT_TRUE(grid->touchEnabled());
}

// Follows one level height through three sizes: 10 rows in the file, 12 on the board with the
// entry rows, 14 in the arrays. Tiles exist for the 12 board rows only, so 84 are live while the
// array has 98 slots.
TEST_F(BoardLevelStart, TilesCoverTheLevelAndTwoEntryRows) {
  WriteLevel(1, LevelJson(7, 10, {}));
  StartScene();

  ASSERT_EQ(grid->width(), 7);
  ASSERT_EQ(grid->height(), 12);
  EXPECT_EQ(grid->Tiles()->columns(), 7);
  EXPECT_EQ(grid->Tiles()->rows(), 14);
  EXPECT_EQ(grid->DraggableItems()->columns(), 7);
  EXPECT_EQ(grid->DraggableItems()->rows(), 14);
  EXPECT_EQ(Live<Tile>(), 7u * 12u);
  for (int c = 0; c < 7; ++c) {
    for (int r = 0; r < 14; ++r) {
      SCOPED_TRACE("cell " + std::to_string(c) + "," + std::to_string(r));
      Tile* tile = TileAt(c, r);
      if (r >= 12) {
        EXPECT_EQ(tile, nullptr);  // allocated, never given a tile
        continue;
      }
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(tile->gameObject().name(), "Tile(" + std::to_string(c) + "," + std::to_string(r) + ")");
      EXPECT_EQ(tile->X, c);
      EXPECT_EQ(tile->Y, r);
      EXPECT_FALSE(tile->IsDirty);
      // One cell is one world unit, column along x and row along y, so a tile's indices are also
      // its position.
      EXPECT_EQ(tile->gameObject().position(), engine::Vec3(static_cast<float>(c), static_cast<float>(r), 0));
      EXPECT_EQ(tile->gameObject().parent(), grid->currentLevel());
      EXPECT_EQ(grid->GetTileValue(c, r), tile);
    }
  }
  // One probe past each edge gives null instead of reading outside. Row 12 is the first past the
  // board's height, although the arrays still have a slot there.
  EXPECT_EQ(grid->GetTileValue(-1, 0), nullptr);
  EXPECT_EQ(grid->GetTileValue(0, -1), nullptr);
  EXPECT_EQ(grid->GetTileValue(7, 0), nullptr);
  EXPECT_EQ(grid->GetTileValue(0, 12), nullptr);
  // The value set through the grid lands in the tile's own IsDirty, which the loop above found
  // false on every tile.
  grid->SetTileValue(3, 4, true);
  EXPECT_TRUE(TileAt(3, 4)->IsDirty);
}

TEST_F(BoardLevelStart, CameraIsFittedToTheWholeBoardOnTheScreen) {
  struct Case {
    int width, levelHeight;
  };
  // With the two entry rows the boards are 7 x 12, 7 x 7 and 9 x 5: taller than wide, square, and
  // wider than tall.
  const Case cases[] = {{7, 10}, {7, 5}, {9, 3}};
  // Set before the scene starts, since the fit depends on the screen: 500 / 1000 is the 0.5
  // expected of Aspect below.
  rt.input().SetScreenSize({500, 1000});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.levelHeight));
    WriteLevel(1, LevelJson(c.width, c.levelHeight, {}));
    // The first case fits the camera at scene start, the later ones on a restart. LayoutSettings
    // is shared state, so each build has to replace the values the previous board left there.
    if (!grid)
      StartScene();
    else
      grid->RestartLevel();
    // The fit is made for every row, the two entry rows included, and given to the camera.
    EXPECT_EQ(LayoutSettings::Row, c.levelHeight + 2);
    EXPECT_EQ(LayoutSettings::Column, c.width);
    EXPECT_FLOAT_EQ(LayoutSettings::Aspect, 0.5f);
    const engine::Camera* camera = engine::Camera::main(engine::Runtime::Current().world());
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->gameObject().position().x, LayoutSettings::CameraPosition.x);
    EXPECT_FLOAT_EQ(camera->gameObject().position().y, LayoutSettings::CameraPosition.y);
    EXPECT_EQ(camera->gameObject().position().z, -1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, LayoutSettings::OrthographicSize);
  }
}

TEST_F(BoardLevelStart, LevelNumbersWrapIntoTheCycleOfLevels) {
  // Each file has its own width, so the board shows which one was read.
  for (int n = 1; n <= 23; ++n) WriteLevel(n, LevelJson(n + 1, 3, {}));
  struct Case {
    int stored, played, fileRead;
  };
  // The number played and the file read are checked apart because they can differ. Stored 23 plays
  // as 23 but builds from file 22 (width 23), while stored 46 also plays as 23 and builds from
  // file 23 (width 24). Past 23 the count starts again: 30 - 23 = 7.
  const Case cases[] = {{23, 23, 22}, {24, 1, 1}, {46, 23, 23}, {47, 1, 1}, {30, 7, 7}};
  StartScene();
  for (const Case& c : cases) {
    SCOPED_TRACE("Level " + std::to_string(c.stored));
    grid->gameModel().SetLevel(c.stored);
    // Asked before the restart: the wrapped number follows the model at once and needs no rebuild.
    EXPECT_EQ(grid->GetLevel(), c.played);
    grid->RestartLevel();
    EXPECT_EQ(grid->width(), c.fileRead + 1);
    EXPECT_EQ(ui->LevelText->text, std::to_string(c.stored));  // the unwrapped number
    // The restart must not write the wrapped number back, or the player's progress would drop from
    // 24 to 1.
    EXPECT_EQ(grid->gameModel().Level(), c.stored);
  }
}

TEST_F(BoardLevelStart, GoalsMovesAndGoalColoursComeFromTheFile) {
  WriteLevel(1, LevelJson(5, 6, {}, 17, {3, 0, 5, 0, 2}));
  StartScene();

  EXPECT_EQ(ui->MoveCounter(), 17);
  EXPECT_EQ(ui->MoveCounterText->text, "17");
  EXPECT_EQ(ui->goalCounters(), (std::vector<int>{3, 0, 5, 0, 2}));
  // The ids are the positions of the goals that are not zero: 3, 5 and 2 stand at 0, 2 and 4.
  EXPECT_EQ(grid->_levelColorIdList, (std::vector<int>{0, 2, 4}));
  EXPECT_FALSE(grid->IsLevelEnd());
}

TEST_F(BoardLevelStart, LevelContainersHangUnderTheLevelInFileOrder) {
  WriteLevel(1, LevelJson(7, 8, {{0, 0, 0}, {5, 3, 1}, {15, 6, 0}}));
  StartScene();

  const auto& containers = grid->draggableItemContainers();
  ASSERT_EQ(containers.size(), 3u);
  const int prefabs[] = {0, 5, 15};
  const engine::Vec3 places[] = {{0, 0, 0}, {3, 1, 0}, {6, 0, 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(containers[i]->PrefabID(), prefabs[i]);
    EXPECT_EQ(containers[i]->gameObject().position(), places[i]);
    EXPECT_EQ(containers[i]->gameObject().parent(), grid->currentLevel());
  }
  // Nothing is on the board until the containers have set themselves up.
  EXPECT_FALSE(Occupied(0, 0));
  // Containers take their cells only in the frames after the build, so any check of occupied cells
  // has to come after this call.
  SettleSetup();
  // Prefab 0 covers three cells to the right from (0, 0). Prefab 5, placed at (3, 1), covers two
  // columns and reaches down to row 0 as well. Prefab 15 covers its own cell alone.
  for (auto [c, r] : {std::pair{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {3, 0}, {4, 0}, {6, 0}}) {
    SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
    EXPECT_TRUE(Occupied(c, r));
    EXPECT_NE(ItemAt(c, r), nullptr);
  }
}

TEST_F(BoardLevelStart, TutorialValueAtLevelStart) {
  struct Case {
    int stored, after;
  };
  // 0 opens the tutorial (step 1), once the consent form of a fresh install
  // has been answered; a step under way is abandoned.
  const Case cases[] = {{0, 1}, {2, 5}, {5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("Tutorial " + std::to_string(c.stored));
    // Every case needs a fresh scene start, so the old world is destroyed. The fixture's pointer
    // is cleared first because the grid it points to goes with that world.
    grid = nullptr;
    rt.world().DestroyAll();
    rt.prefs().SetInt("Tutorial", c.stored);
    rt.prefs().SetInt("Level", 1);
    std::vector<Piece> pieces;
    // One single-item piece per column fills the floor of the board, which is 8 wide.
    for (int i = 0; i < 8; ++i) pieces.push_back({1, i, 0});
    testing_support::WriteText(LevelPath(1, true), LevelJson(8, 6, pieces).dump());
    StartScene();
    if (c.stored == 0) {
      EXPECT_EQ(rt.prefs().GetInt("Tutorial"), 0) << "not begun under the consent form";
      engine::GameObject* accept = nullptr;
      // The form may take some frames to appear, so this steps until its button is there and
      // active. The limit of ten frames keeps a form that never comes from hanging the test.
      for (int frame = 0; frame < 10 && !(accept && accept->activeInHierarchy()); ++frame) {
        rt.StepFrames(1);
        accept = rt.world().Find("ConsentAccept");
      }
      ASSERT_NE(accept, nullptr);
      EXPECT_EQ(rt.prefs().GetInt("Tutorial"), 0);
      accept->GetComponent<engine::Button>()->Press();
      rt.StepFrames(3);
    }
    EXPECT_EQ(rt.prefs().GetInt("Tutorial"), c.after);
  }
}

TEST_F(BoardLevelStart, RestartRebuildsTheLevelFromItsFile) {
  WriteLevel(1, LevelJson(7, 8, {{0, 0, 0}, {1, 5, 0}}, 12));
  StartScene();
  SettleSetup();
  // Play the level a little: a split, a used move, a lost level.
  Container(0).RemoveDraggableItems(Container(0).DraggableItems()[1].get());
  // Taking the middle item out of the three-item piece leaves two items that no longer touch; this
  // call turns them into separate pieces.
  Container(0).SeparationItemsController();
  // The counter and the end flag are moved away from what the file gives (12 moves, level
  // running), so the checks after the restart show that both were reset.
  ui->SetMoveCounter(3);
  grid->SetIsLevelEnd(true);
  rt.StepFrames(1);
  ASSERT_EQ(Live<DraggableItemContainer>(), 3u);  // two pieces and the single

  restartButton->Press();
  rt.StepFrames(1);  // the old board goes at the end of the frame
  EXPECT_EQ(Live<Tile>(), 7u * 10u);
  EXPECT_EQ(Live<DraggableItemContainer>(), 2u);
  // Three items and one: the item removed before the restart is back.
  EXPECT_EQ(Live<DraggableItem>(), 4u);
  EXPECT_EQ(ui->MoveCounter(), 12);
  EXPECT_FALSE(grid->IsLevelEnd());
  ASSERT_EQ(grid->draggableItemContainers().size(), 2u);
  EXPECT_EQ(Container(0).PrefabID(), 0);
  SettleSetup();
  for (int c : {0, 1, 2, 5}) EXPECT_TRUE(Occupied(c, 0)) << c;
}

TEST_F(BoardLevelStart, ExportButtonWritesTheBoardInLevelMakerMode) {
  WriteLevel(1, LevelJson(7, 8, {{0, 0, 0, {4, 4, 4}}, {15, 6, 0, {3}}}));
  StartScene(/*levelMakerMode=*/true);
  SettleSetup();
  ASSERT_TRUE(exportButton->gameObject().activeSelf());
  exportButton->Press();

  const auto written = zu::tarn::framework::io::FileSystem::Load<zu::tarn::game::WrapperLevelData>(
      data / "LevelDatas/LevelData_0001.json", zu::tarn::game::kMaxLevelFileBytes);
  ASSERT_TRUE(written.ok && written.value) << written.error;
  // The height does not come back as it was read: 8 in the source file, 10 in the export.
  EXPECT_EQ(written.value->Height, 10);  // the board's rows, entry rows included
  EXPECT_EQ(written.value->Width, 7);
  EXPECT_EQ(written.value->MoveCount, 30);
  // A count for each goal colour, as every level file holds.
  EXPECT_EQ(written.value->TargetColorsCount, (std::vector<int>{10, 10, 10, 0, 0}));
  ASSERT_TRUE(written.value->LevelDataList);
  // The fields here run prefab, colours, column, row, whereas the pieces given to LevelJson put
  // the colours last.
  const std::vector<zu::tarn::game::LevelData> expected = {{0, std::vector<int>{4, 4, 4}, 0, 0},
                                                           {15, std::vector<int>{3}, 6, 0}};
  EXPECT_EQ(*written.value->LevelDataList, expected);
}

// The counterpart of the export test: without the level maker argument the scene starts in play
// mode and the button stays inactive.
TEST_F(BoardLevelStart, ExportButtonIsHiddenInPlay) {
  WriteLevel(1, LevelJson(5, 6, {}));
  StartScene();
  EXPECT_FALSE(exportButton->gameObject().activeSelf());
}

}  // namespace
