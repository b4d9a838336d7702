/*
 * Sets up a piece's items shortly after it starts and keeps the board's item array and tile flags
 * matched to the cells those items hold. An item's StartPositionX and StartPositionY are the link:
 * Register and SetEmptyInfo both find the cell through them, so they must be current before either
 * call.
 */
#include "game/board/draggable_item_container.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween.h"
#include "game/board/draggable_item.h"
#include "game/board/tile.h"

namespace {
constexpr float kSetupDelaySeconds = 0.02f;
}

void DraggableItemContainer::Start() { SetupItem(); }

void DraggableItemContainer::SetupItem() {
  engine::tween::DelayedCall(
      kSetupDelaySeconds,
      [this] {
        if (!_isFuze) {
          for (std::size_t k = 0; k < _draggableItems.size(); ++k) {
            DraggableItem* item = _draggableItems[k].get();
            if (!item) continue;
            if (k < _draggableItemsIds.size()) item->ID = _draggableItemsIds[k];
            item->SetColor();
            item->SetPos();
            SetPositions(static_cast<int>(k));
            item->SetSprites();
            item->NeighbourSpriteController();
          }
          // The size at setup, against which SeparationItemsController later measures how many
          // items have left.
          _startDraggableItemsCount = static_cast<int>(_draggableItems.size());
        } else if (!_draggableItems.empty()) {
          // A fuze keeps its own look and count 0, so it never splits.
          if (DraggableItem* item = _draggableItems[0].get()) {
            item->SetPos();
            SetPositions(0);
          }
        }
        // Set before the event, so listeners already see IsSetUp() as true.
        _isSetUp = true;
        OnSetUp.Invoke(this);
      },
      this);
}

void DraggableItemContainer::ActivateCollider(bool enabled) {
  for (const auto& handle : _draggableItems)
    if (DraggableItem* item = handle.get())
      if (auto* collider = item->gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

Tile* DraggableItemContainer::TileAt(int c, int r) const { return _tiles ? _tiles->Get(c, r).get() : nullptr; }

void DraggableItemContainer::Register(DraggableItem* item) {
  const int c = static_cast<int>(item->StartPositionX);
  const int r = static_cast<int>(item->StartPositionY);
  if (_draggableItemsArray) _draggableItemsArray->Set(c, r, item);
  if (Tile* tile = TileAt(c, r)) tile->IsDirty = true;
}

void DraggableItemContainer::SetPositions(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= _draggableItems.size()) return;
  if (DraggableItem* item = _draggableItems[static_cast<std::size_t>(i)].get()) Register(item);
}

// Clears the cell whoever is entered there. That is why FallTo empties all old cells before
// registering new ones: when a two-high piece falls from rows 5 and 4 by one, the upper item's new
// cell is the lower one's old cell.
void DraggableItemContainer::SetEmptyInfo(DraggableItem* item) {
  const int c = static_cast<int>(item->StartPositionX);
  const int r = static_cast<int>(item->StartPositionY);
  if (_draggableItemsArray) _draggableItemsArray->Set(c, r, nullptr);
  if (Tile* tile = TileAt(c, r)) tile->IsDirty = false;
}

// Ending the tween runs the kill step set in FallTo, which puts the piece on its landing row.
void DraggableItemContainer::KillFall() {
  _tween.Kill(false);
  _tween = {};
}
