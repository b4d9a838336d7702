// Fuze pieces on the board: making one where a big clear happened, and firing
// one along its row or column. The whole line is credited and taken off the
// board at the moment of firing; the blast parts only play it out.
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/tile.h"
#include "game/state/game_model.h"
#include "game/turn/fuze.h"
#include "game/turn/turn_feedback.h"
#include "game/ui/ui_manager.h"

void GridManager::CreateFuze(engine::Vec3 fuzePos) {
  if (_fuzePrefabs.empty()) {
    engine::Log::Error("CreateFuze: no fuze templates are set; no fuze piece is made");
    return;
  }
  const int count = static_cast<int>(_fuzePrefabs.size());
  int index = 0;
  if (_gameModel && _gameModel->Tutorial() < 5)
    index = count > 1 ? 1 : 0;  // the tutorial's fuze
  else
    index = engine::Runtime::Current().random().Range(0, count);

  DraggableItemContainer& fuze = InstantiateContainer(
      gameObject().world(), _fuzePrefabs[static_cast<std::size_t>(index)], index, _currentLevel.get(), fuzePos);
  _draggableItemContainers.emplace_back(&fuze);
  Subscribe(&fuze, false);  // a fuze piece never splits

  // Registered at once, so that the passes of this turn see it before it has
  // set itself up.
  const int c = static_cast<int>(fuzePos.x);
  const int r = static_cast<int>(fuzePos.y);
  DraggableItem* item = fuze.DraggableItems().empty() ? nullptr : fuze.DraggableItems().front().get();
  Tile* tile = GetTileValue(c, r);
  if (!item || !tile || !_draggableItems) return;
  item->StartPositionX = static_cast<float>(c);
  item->StartPositionY = static_cast<float>(r);
  tile->IsDirty = true;
  _draggableItems->Set(c, r, item);
}

void GridManager::FindHorizontalFuzeTargets(int posX, int posY, Fuze* fuze) {
  if (!fuze) return;
  std::vector<DraggableItem*> right, left;
  if (_draggableItems) {
    const DraggableItem* own = fuze->gameObject().GetComponent<DraggableItem>();
    if (own && _draggableItems->Get(posX, posY).get() == own) {
      SetTileValue(posX, posY, false);
      _draggableItems->Set(posX, posY, nullptr);
    }
    auto collect = [&](int x, std::vector<DraggableItem*>& side) {
      const Tile* tile = GetTileValue(x, posY);
      if (!tile || !tile->IsDirty) return;
      if (DraggableItem* item = _draggableItems->Get(x, posY).get()) side.push_back(item);
    };
    for (int x = posX + 1; x <= _width - 1; ++x) collect(x, right);
    for (int x = posX - 1; x >= 0; --x) collect(x, left);
  }
  DestroyFuzeTargets(right);
  DestroyFuzeTargets(left);
  fuze->Fire(right, left);
}

void GridManager::FindVerticalFuzeTargets(int posX, int posY, Fuze* fuze) {
  if (!fuze) return;
  std::vector<DraggableItem*> up, down;
  if (_draggableItems) {
    const DraggableItem* own = fuze->gameObject().GetComponent<DraggableItem>();
    if (own && _draggableItems->Get(posX, posY).get() == own) {
      SetTileValue(posX, posY, false);
      _draggableItems->Set(posX, posY, nullptr);
    }
    auto collect = [&](int y, std::vector<DraggableItem*>& side) {
      const Tile* tile = GetTileValue(posX, y);
      if (!tile || !tile->IsDirty) return;
      if (DraggableItem* item = _draggableItems->Get(posX, y).get()) side.push_back(item);
    };
    for (int y = posY + 1; y <= _height - 1; ++y) collect(y, up);
    for (int y = posY - 1; y >= 0; --y) collect(y, down);
  }
  DestroyFuzeTargets(up);
  DestroyFuzeTargets(down);
  fuze->Fire(up, down);
}

void GridManager::DestroyFuzeTargets(const std::vector<DraggableItem*>& destroyList) {
  UIManager* ui = _uiManager.get();
  for (DraggableItem* item : destroyList) {
    if (!item) continue;
    turn::PlayFeedback(_hapticManager.get(), _soundManager.get(), engine::HapticPreset::MediumImpact, std::nullopt);
    // A fuze piece in the line is not credited: it fires in turn.
    if (!item->gameObject().GetComponent<Fuze>() && ui) ui->UpdateGoalText(item->ID, 1);
    // Out of its container, so that it outlives it until its removal step.
    item->gameObject().SetParent(_currentLevel.get(), true);
    if (DraggableItemContainer* parent = item->Parent.get()) parent->RemoveDraggableItems(item);
  }
}
