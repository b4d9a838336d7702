// Fuze pieces on the board: making one where a big clear happened, and firing
// one along its row or column. The whole line is credited and taken off the
// board at the moment of firing; the blast parts only play it out.
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/board/board_snapshot.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/tile.h"
#include "game/state/game_model.h"
#include "game/turn/fuze.h"
#include "game/turn/turn_rules.h"
#include "game/ui/play_feedback.h"
#include "game/ui/ui_manager.h"

void GridManager::CreateFuze(engine::Vec3 fuzePos) {
  if (_fuzePrefabs.empty()) {
    engine::Log::Error("CreateFuze: no fuze templates are set; no fuze piece is made");
    return;
  }
  const int count = static_cast<int>(_fuzePrefabs.size());
  int index = 0;
  if (_gameModel && _gameModel->Tutorial() < zu::tarn::game::kTutorialOver)
    index = count > 1 ? 1 : 0;  // the tutorial's fuze
  else
    index = engine::Runtime::Current().random().Range(0, count);

  DraggableItemContainer& fuze =
      InstantiateContainer(gameObject().world(), _fuzePrefabs[static_cast<std::size_t>(index)], index,
                           _currentLevel.get(), fuzePos, {_tiles, _draggableItems});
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

void GridManager::FindHorizontalFuzeTargets(int posX, int posY, Fuze* fuze) { FireFuzeLine(posX, posY, fuze, 1, 0); }

void GridManager::FindVerticalFuzeTargets(int posX, int posY, Fuze* fuze) { FireFuzeLine(posX, posY, fuze, 0, 1); }

void GridManager::FireFuzeLine(int posX, int posY, Fuze* fuze, int dx, int dy) {
  if (!fuze) return;
  // Right or up of the fuze first, then left or down, each nearest first.
  std::vector<DraggableItem*> ahead, behind;
  if (_draggableItems) {
    const DraggableItem* own = fuze->gameObject().GetComponent<DraggableItem>();
    if (own && _draggableItems->Get(posX, posY).get() == own) {
      SetTileValue(posX, posY, false);
      _draggableItems->Set(posX, posY, nullptr);
    }
    const BoardSnapshot board =
        ReadBoard(_width, _height, _tiles.get(), _draggableItems.get(), _draggableItemContainers);
    const board_rules::FuzeLine line = board_rules::FuzeTargets(board.model, posX, posY, dx != 0 || dy == 0);
    for (const board_rules::ItemRef& ref : line.ahead) ahead.push_back(board.Item(ref));
    for (const board_rules::ItemRef& ref : line.behind) behind.push_back(board.Item(ref));
  }
  DestroyFuzeTargets(ahead);
  DestroyFuzeTargets(behind);
  fuze->UseBoard(this);
  fuze->Fire(ahead, behind);
}

void GridManager::DestroyFuzeTargets(const std::vector<DraggableItem*>& destroyList) {
  UIManager* ui = _uiManager.get();
  for (std::size_t i = 0; i < destroyList.size(); ++i) {
    DraggableItem* item = destroyList[i];
    if (!item) continue;
    PlayFeedback(_hapticManager.get(), _soundManager.get(), engine::HapticPreset::MediumImpact, std::nullopt);
    // A fuze piece in the line is not credited: it fires in turn. The coins
    // leave as the blast reaches the item, one step per item from the fuze.
    if (!item->gameObject().GetComponent<Fuze>()) {
      SendCoins(*item, 1, board_rules::turn_timing::kFuzeStepSeconds * static_cast<float>(i + 1));
      if (ui) ui->UpdateGoalText(item->ID, 1);
    }
    // Out of its container, so that it outlives it until its removal step.
    item->gameObject().SetParent(_currentLevel.get(), true);
    if (DraggableItemContainer* parent = item->Parent.get()) parent->RemoveDraggableItems(item);
  }
}
