#pragma once
// The two board arrays, [column, row]: the tile of each cell and the item
// registered at each cell. The board makes them at every level start and
// every container keeps a reference to the same two.
#include <memory>

#include "engine/core/object.h"
#include "game/board/board_array.h"

class Tile;
class DraggableItem;

using TileArray = zu::tarn::game::BoardArray<engine::Handle<Tile>>;
using ItemArray = zu::tarn::game::BoardArray<engine::Handle<DraggableItem>>;
using TileArrayRef = std::shared_ptr<TileArray>;
using ItemArrayRef = std::shared_ptr<ItemArray>;

// Both arrays of one board, as a container is handed them.
struct BoardArraysRef {
  TileArrayRef tiles;
  ItemArrayRef items;
};
