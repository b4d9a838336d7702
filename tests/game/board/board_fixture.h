#pragma once
// A small game scene for the board tests: a camera, the touch input, a
// UIManager with its goal, move and level texts, and the GridManager, made in
// an inactive root and then activated the way the scene does it. Level files
// are written to a temporary data folder; the tables come from the game's
// assets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/services/temp_folder.h"
#include "engine/touch/touch_input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/tile.h"
#include "game/board/tile_prefab.h"
#include "game/board/wrapper_container_item.h"
#include "game/state/level_names.h"
#include "game/ui/ui_manager.h"

namespace board_test {

using nlohmann::json;

// One LevelDataList entry.
struct Piece {
  Piece(int prefab_, int x_, int y_, std::vector<int> colors_ = {})
      : prefab(prefab_), x(x_), y(y_), colors(std::move(colors_)) {}
  int prefab = 0;
  int x = 0, y = 0;
  std::vector<int> colors;  // empty: no ColorID member
};

inline json LevelJson(int width, int height, const std::vector<Piece>& pieces, int moves = 20,
                      std::vector<int> goals = {5, 5, 5, 0, 0}) {
  json list = json::array();
  for (const Piece& p : pieces) {
    json entry = {{"PrefabID", p.prefab}, {"PositionX", p.x}, {"PositionY", p.y}};
    if (!p.colors.empty()) entry["ColorID"] = p.colors;
    list.push_back(entry);
  }
  return {{"Height", height},
          {"Width", width},
          {"MoveCount", moves},
          {"TargetColorsCount", goals},
          {"LevelDataList", list}};
}

class BoardFixture : public ::testing::Test {
 protected:
  static constexpr int kGoalSlots = 5;

  BoardFixture() {
    // Past the tutorial, on the level that reads file 0001.
    rt.prefs().SetInt("Tutorial", 5);
    rt.prefs().SetInt("Level", 2);
  }
  ~BoardFixture() override { engine::Log::SetEnabled(logWasOn_); }

  static engine::RuntimeOptions Options(const std::string& dataFolder) {
    engine::RuntimeOptions o;
    o.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
    o.dataFolder = dataFolder;
    o.seed = 7;
    return o;
  }

  std::string LevelPath(int fileNumber, bool tutorial = false) const {
    return data / ("LevelDatas/" + zu::tarn::game::LevelFileName(fileNumber, tutorial));
  }
  void WriteLevelText(int fileNumber, const std::string& text) {
    testing_support::WriteText(LevelPath(fileNumber), text);
  }
  void WriteLevel(int fileNumber, const json& level) { WriteLevelText(fileNumber, level.dump()); }

  // Builds the scene; the GridManager starts (and builds the level) in the
  // first frame, its containers start in the second.
  void StartScene(bool levelMakerMode = false) {
    engine::World& w = rt.world();
    w.CreateObject("Main Camera").AddComponent<engine::Camera>();
    touch = &w.CreateObject("Touch").AddComponent<engine::TouchInput>();

    engine::GameObject& root = w.CreateObject("Scene");
    root.SetActive(false);
    engine::GameObject& uiObject = w.CreateObject("UIManager", &root);
    ui = &uiObject.AddComponent<UIManager>();
    for (int i = 0; i < kGoalSlots; ++i)
      ui->GoalTexts.emplace_back(&w.CreateObject("Goal" + std::to_string(i), &uiObject).AddComponent<engine::Text>());
    ui->MoveCounterText = &w.CreateObject("Moves", &uiObject).AddComponent<engine::Text>();
    ui->LevelText = &w.CreateObject("LevelText", &uiObject).AddComponent<engine::Text>();
    ui->TotalCoinText = &w.CreateObject("Coins", &uiObject).AddComponent<engine::Text>();
    ui->_touchInput = touch;

    engine::GameObject& gridObject = w.CreateObject("GridManager", &root);
    grid = &gridObject.AddComponent<GridManager>();
    grid->_uiManager = ui;
    grid->_touchInput = touch;
    grid->_tilePrefab = MakeTilePrefab();
    grid->_levelMakerMode = levelMakerMode;
    errorText = &w.CreateObject("LevelError", &root).AddComponent<engine::Text>();
    grid->levelFile._levelErrorText = errorText;
    restartButton = &w.CreateObject("Restart", &root).AddComponent<engine::Button>();
    grid->_restartButton_BoardFull = restartButton;
    exportButton = &w.CreateObject("Export", &root).AddComponent<engine::Button>();
    grid->Deneme = exportButton;
    root.SetActive(true);
    rt.StepFrames(1);
  }

  // Until every container of the level has registered its items.
  void SettleSetup() { rt.StepFrames(4); }

  Tile* TileAt(int c, int r) const { return grid->Tiles() ? grid->Tiles()->Get(c, r).get() : nullptr; }
  DraggableItem* ItemAt(int c, int r) const {
    return grid->DraggableItems() ? grid->DraggableItems()->Get(c, r).get() : nullptr;
  }
  bool Occupied(int c, int r) const {
    const Tile* t = TileAt(c, r);
    return t && t->IsDirty;
  }
  DraggableItemContainer& Container(std::size_t i) const { return *grid->draggableItemContainers().at(i).get(); }

  template <class T>
  std::size_t Live() {
    std::size_t n = 0;
    for (T* c : rt.world().FindObjectsOfType<T>(true))
      if (!c->gameObject().destroyQueued()) ++n;
    return n;
  }

  // A container made straight from a template onto the running level.
  DraggableItemContainer& Place(const ContainerTemplate& t, int x, int y, int prefabId = 0) {
    return InstantiateContainer(rt.world(), t, prefabId, grid->currentLevel(),
                                {static_cast<float>(x), static_cast<float>(y), 0},
                                {grid->Tiles(), grid->DraggableItems()});
  }

  testing_support::TempFolder data;
  engine::Runtime rt{Options(data.path().string()), nullptr, nullptr};
  engine::TouchInput* touch = nullptr;
  UIManager* ui = nullptr;
  GridManager* grid = nullptr;
  engine::Text* errorText = nullptr;
  engine::Button* restartButton = nullptr;
  engine::Button* exportButton = nullptr;

 private:
  bool logWasOn_ = engine::Log::Enabled();
};

// Template shapes by their cells, all of colour 0.
inline ContainerTemplate Shape(int width, int height, std::vector<std::pair<int, int>> cells, bool fuze = false) {
  ContainerTemplate t;
  t.Width = width;
  t.Height = height;
  t.IsFuze = fuze;
  for (auto [x, y] : cells) t.Items.push_back({x, y, fuze ? DraggableItem::kFuzeId : 0});
  return t;
}

}  // namespace board_test
