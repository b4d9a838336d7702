/*
 * Keeps the tiles' dirty flags and the item array in step with where a container's items stand.
 * Each item's start position is the link: PutOnBoard writes it, and FreeCellOf reads it to find
 * the cell to clear. A container that moves must therefore be taken off first, or its old cells
 * stay registered once the start positions are overwritten.
 */
#include "game/board/board_cells.h"

#include "engine/core/log.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/tile.h"

void TakeOffBoard(const GridManager& board, DraggableItemContainer* container) {
  if (!container) return;
  for (const auto& handle : container->DraggableItems()) FreeCellOf(board, handle.get());
}

void FreeCellOf(const GridManager& board, DraggableItem* item) {
  ItemArray* items = board.DraggableItems().get();
  if (!item || !items) return;
  const int c = static_cast<int>(item->StartPositionX);
  const int r = static_cast<int>(item->StartPositionY);
  // If the cell now holds another item, its flag and entry belong to that one and stay.
  if (items->Get(c, r).get() != item) return;
  if (Tile* tile = board.GetTileValue(c, r)) tile->IsDirty = false;
  items->Set(c, r, nullptr);
}

void PutOnBoard(const GridManager& board, DraggableItemContainer* container) {
  if (!container) return;
  engine::GameObject& object = container->gameObject();
  const engine::Vec3 p = object.position();
  // Snapped before the items' positions are read, since those are cut, not rounded: 2.9 would
  // register in column 2.
  object.SetPosition({engine::RoundHalfEven(p.x), engine::RoundHalfEven(p.y), 0});
  ItemArray* items = board.DraggableItems().get();
  if (!board.Tiles() || !items) return;
  for (const auto& handle : container->DraggableItems()) {
    DraggableItem* item = handle.get();
    if (!item) continue;
    const engine::Vec3 w = item->gameObject().position();
    item->StartPositionX = static_cast<float>(static_cast<int>(w.x));
    item->StartPositionY = static_cast<float>(static_cast<int>(w.y));
    const int c = static_cast<int>(item->StartPositionX);
    const int r = static_cast<int>(item->StartPositionY);
    Tile* tile = board.GetTileValue(c, r);
    if (!tile) {
      engine::Log::Warning("PutOnBoard: an item would stand outside the board; it is not registered");
      continue;
    }
    tile->IsDirty = true;
    items->Set(c, r, item);
  }
}
