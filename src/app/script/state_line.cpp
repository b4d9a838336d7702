#include "app/script/state_line.h"

#include <cmath>

#include "app/script/feedback_log.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/tile.h"
#include "game/state/game_model.h"
#include "game/ui/ui_manager.h"

namespace blockfuze::app::script {
namespace {

using nlohmann::ordered_json;

bool Shown(const engine::Handle<engine::GameObject>& object) {
  const engine::GameObject* o = object.get();
  return o && o->activeInHierarchy();
}

// Screens that other parts of the game build are found by their field's name.
bool Shown(const engine::World& world, const char* name) {
  const engine::GameObject* o = world.Find(name);
  return o && o->activeInHierarchy();
}

ordered_json Cells(const GridManager& board) {
  ordered_json cells = ordered_json::array();
  const ItemArray* items = board.DraggableItems().get();
  for (int c = 0; c < board.width(); ++c) {
    ordered_json column = ordered_json::array();
    for (int r = 0; r < board.height(); ++r) {
      const DraggableItem* item = items ? items->Get(c, r).get() : nullptr;
      column.push_back(item ? ordered_json(item->ID) : ordered_json(nullptr));
    }
    cells.push_back(std::move(column));
  }
  return cells;
}

ordered_json Containers(const GridManager& board) {
  ordered_json list = ordered_json::array();
  for (const auto& handle : board.draggableItemContainers()) {
    const DraggableItemContainer* container = handle.get();
    if (!container) continue;
    const engine::Vec3 p = container->gameObject().position();
    ordered_json items = ordered_json::array();
    for (const auto& itemHandle : container->DraggableItems()) {
      const DraggableItem* item = itemHandle.get();
      if (!item) continue;
      const engine::Vec3 at = item->gameObject().position();
      items.push_back({std::lround(at.x), std::lround(at.y), item->ID});
    }
    list.push_back({{"prefab", container->PrefabID()},
                    {"x", JsonNumber(p.x)},
                    {"y", JsonNumber(p.y)},
                    {"fuze", container->IsFuze()},
                    {"items", std::move(items)}});
  }
  return list;
}

}  // namespace

int DirtyMismatch(const GridManager& board) {
  const ItemArray* items = board.DraggableItems().get();
  const TileArray* tiles = board.Tiles().get();
  int mismatches = 0;
  for (int c = 0; c < board.width(); ++c)
    for (int r = 0; r < board.height(); ++r) {
      const Tile* tile = tiles ? tiles->Get(c, r).get() : nullptr;
      if ((tile && tile->IsDirty) != static_cast<bool>(items && items->Get(c, r))) ++mismatches;
    }
  return mismatches;
}

ordered_json GameState(const engine::World& world, const GridManager& board) {
  const zu::tarn::game::GameModel& model = board.gameModel();
  const UIManager* ui = board._uiManager.get();
  ordered_json state;
  state["level"] = model.Level();
  state["levelPlayed"] = board.GetLevel();
  state["tutorial"] = model.Tutorial();
  state["coins"] = model.TotalMoney();
  state["moves"] = ui ? ui->MoveCounter() : 0;
  state["goals"] = ui ? ordered_json(ui->goalCounters()) : ordered_json::array();
  state["isLevelEnd"] = board.IsLevelEnd();
  state["touch"] = board.touchEnabled();
  state["width"] = board.width();
  state["height"] = board.height();
  state["cells"] = Cells(board);
  state["dirtyMismatch"] = DirtyMismatch(board);
  state["containers"] = Containers(board);
  state["panels"] = {
      {"success", ui && Shown(ui->_successPanel)},         {"moveFail", ui && Shown(ui->_moveCountFailPanel)},
      {"boardFull", ui && Shown(ui->_boardFullFailPanel)}, {"thunder", ui && Shown(ui->ThunderPanel)},
      {"home", Shown(world, "HomeScreenPanel")},           {"settings", Shown(world, "SettingsPanel")}};
  return state;
}

}  // namespace blockfuze::app::script
