#pragma once
// The board scene read into the rules' model, with the scene's item behind
// every answer the rules give.
#include <vector>

#include "engine/core/object.h"
#include "game/board/board_arrays.h"
#include "game/board/board_model.h"

class DraggableItemContainer;

struct BoardSnapshot {
  board_rules::BoardModel model;
  std::vector<std::vector<DraggableItem*>> items;  // per piece, per item

  DraggableItem* Item(const board_rules::ItemRef& ref) const;
};

// The whole board: the listed containers in their order, then a piece for
// each container (or lone item) that has an item registered but is not
// listed. `height` counts the entry rows.
BoardSnapshot ReadBoard(int width, int height, const TileArray* tiles, const ItemArray* items,
                        const std::vector<engine::Handle<DraggableItemContainer>>& listed);
// What one container's scans see: it is piece 0, and every other item
// registered on its board is someone else's (kForeignPiece).
BoardSnapshot ReadAround(const DraggableItemContainer& container);
