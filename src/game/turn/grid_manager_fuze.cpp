// Fuze pieces on the board: the model makes them where a big clear happened
// and fires them along their row or column (board_playback.cpp plays
// the blast); these are the board's own entry points to it.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/board/board_cells.h"
#include "game/board/board_snapshot.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/tile.h"
#include "game/state/game_model.h"
#include "game/turn/fuze.h"
#include "game/turn/turn_driver.h"
#include "game/turn/turn_rules.h"
#include "game/ui/play_feedback.h"
#include "game/ui/ui_manager.h"

DraggableItemContainer* GridManager::CreateFuze(engine::Vec3 fuzePos, int templateIndex) {
  if (templateIndex < 0 || static_cast<std::size_t>(templateIndex) >= _fuzePrefabs.size()) {
    engine::Log::Error("CreateFuze: fuze template " + std::to_string(templateIndex) +
                       " is not set; no fuze piece is made");
    return nullptr;
  }
  DraggableItemContainer& fuze =
      InstantiateContainer(gameObject().world(), _fuzePrefabs[static_cast<std::size_t>(templateIndex)], templateIndex,
                           _currentLevel.get(), fuzePos, {_tiles, _draggableItems});
  _draggableItemContainers.emplace_back(&fuze);
  Subscribe(&fuze, false);  // a fuze piece never splits
  // Registered at once, so that the board shows it before it has set itself up.
  const int c = static_cast<int>(fuzePos.x);
  const int r = static_cast<int>(fuzePos.y);
  DraggableItem* item = fuze.DraggableItems().empty() ? nullptr : fuze.DraggableItems().front().get();
  Tile* tile = GetTileValue(c, r);
  if (item && tile && _draggableItems) {
    item->StartPositionX = static_cast<float>(c);
    item->StartPositionY = static_cast<float>(r);
    tile->IsDirty = true;
    _draggableItems->Set(c, r, item);
  }
  return &fuze;
}

namespace {

// The model fires the fuze piece standing there, as a tap would.
void FireFuzeAt(TurnDriver& turns, int posX, int posY, const Fuze* fuze) {
  const DraggableItem* item = fuze ? fuze->gameObject().GetComponent<DraggableItem>() : nullptr;
  const int p = item ? turns.IndexOf(item->Parent.get()) : -1;
  board_rules::ModelGame* model = turns.Ask();
  if (!turns.Play(model && p >= 0 && model->Tap(p)))
    engine::Log::Warning("no fuze piece of the board fires at (" + std::to_string(posX) + ", " + std::to_string(posY) +
                         ")");
}

}  // namespace

void GridManager::FindHorizontalFuzeTargets(int posX, int posY, Fuze* fuze) { FireFuzeAt(*_turns, posX, posY, fuze); }

void GridManager::FindVerticalFuzeTargets(int posX, int posY, Fuze* fuze) { FireFuzeAt(*_turns, posX, posY, fuze); }

void GridManager::DestroyFuzeTargets(const std::vector<DraggableItem*>& destroyList, const std::vector<int>& coins) {
  for (std::size_t i = 0; i < destroyList.size(); ++i) {
    DraggableItem* item = destroyList[i];
    if (!item) continue;
    PlayFeedback(_hapticManager.get(), _soundManager.get(), engine::HapticPreset::MediumImpact, std::nullopt);
    // A fuze piece in the line earns nothing: it fires in turn. The coins
    // leave as the blast reaches the item, one step per item from the fuze.
    if (i < coins.size() && coins[i] > 0)
      SendCoins(*item, coins[i], board_rules::turn_timing::kFuzeStepSeconds * static_cast<float>(i + 1));
    FreeCellOf(*this, item);
    // Out of its container, so that it outlives it until the blast reaches it.
    item->gameObject().SetParent(_currentLevel.get(), true);
    if (DraggableItemContainer* parent = item->Parent.get()) parent->RemoveDraggableItems(item);
  }
}
