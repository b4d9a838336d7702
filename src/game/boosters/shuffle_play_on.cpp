// The shuffle booster, which redistributes the colours of the board's items
// in place, and the two play-on offers of the fail panels: clearing the rows
// above the sixth after a full board, and ten extra moves.
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "engine/services/analytics.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/boosters/booster_keys.h"
#include "game/framework/extensions/list_extensions.h"
#include "game/framework/extensions/shown.h"
#include "game/state/game_model.h"
#include "game/state/level_names.h"
#include "game/ui/press_answer.h"
#include "game/ui/ui_manager.h"

void GridManager::ShuffleBooster() {
  if (!touchEnabled()) {
    RefusePress(_shuffleButton.get(), "");
    return;
  }
  if (!PayForBooster(boosters::kUseShuffle, false)) {
    RefusePress(_shuffleButton.get(), boosters::kNotEnoughCoins);
    return;
  }
  engine::Runtime::Current().analytics().DesignEvent(
      zu::tarn::game::LevelEventId("Click:Booster:Shuffle:", _gameModel->Level()));
  zu::tarn::framework::extensions::SetShown(_interactionBlockerPanel, false);
  zu::tarn::framework::extensions::SetShownAt(_boosterTutorialPanelList, boosters::kShuffle, false);
  if (engine::Button* hammer = _hammerBoosterButton.get()) hammer->SetEnabled(true);

  // Only colours move; fuze pieces keep theirs.
  std::vector<DraggableItemContainer*> containers;
  std::vector<int> ids;
  for (const auto& handle : _draggableItemContainers) {
    DraggableItemContainer* container = handle.get();
    if (!container || container->IsFuze()) continue;
    containers.push_back(container);
    for (const auto& item : container->DraggableItems())
      if (item) ids.push_back(item->ID);
  }
  zu::tarn::framework::extensions::ListExtensions::Shuffle(ids);

  std::size_t next = 0;
  for (DraggableItemContainer* container : containers) {
    const auto& items = container->DraggableItems();
    auto& containerIds = container->DraggableItemsIds();
    for (std::size_t k = 0; k < items.size(); ++k) {
      DraggableItem* item = items[k].get();
      if (!item || next >= ids.size()) continue;
      item->ID = ids[next++];
      item->SetColor();
      item->SetSprites();
      if (k < containerIds.size()) containerIds[k] = item->ID;
    }
  }
  MoveAndSeparate();
}

void GridManager::ExplodeRows() {
  if (LevelBuilding()) {
    RefusePress(_explodeLastRows.get(), "");
    return;
  }
  if (!Charge(_playOnPrice)) {
    RefusePress(_explodeLastRows.get(), boosters::kNotEnoughCoins);
    return;
  }
  _isLevelEnd = false;
  if (_draggableItems) {
    engine::World& world = gameObject().world();
    // Rows 0 to _explodeRowsCount stay; the grid's row _height is always empty.
    for (int y = _height; y >= _explodeRowsCount + 1; --y) {
      for (int x = 0; x < _width; ++x) {
        DraggableItem* item = _draggableItems->Get(x, y).get();
        if (!item) continue;
        item->DestroyParticle();
        FreeCellOf(item);
        if (DraggableItemContainer* parent = item->Parent.get()) parent->RemoveDraggableItems(item);
        world.Destroy(&item->gameObject());
      }
    }
  }
  if (UIManager* ui = _uiManager.get()) ui->CloseAllPanels();
  SetTouch(true);
  engine::tween::DelayedCall(
      board_rules::turn_timing::kRowClearPassDelay, [this] { MoveAndSeparate(); }, this);
}

void GridManager::SetExtraMoveCount() {
  if (LevelBuilding()) {
    RefusePress(_extraMoveCountButton.get(), "");
    return;
  }
  if (!Charge(_playOnPrice)) {
    RefusePress(_extraMoveCountButton.get(), boosters::kNotEnoughCoins);
    return;
  }
  _isLevelEnd = false;
  UIManager* ui = _uiManager.get();
  if (ui) ui->SetMoveCounter(ui->MoveCounter() + _extraMoveCount);
  SetTouch(true);
  if (ui) ui->CloseAllPanels();
}
