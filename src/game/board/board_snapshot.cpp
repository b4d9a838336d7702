/*
 * Copies the scene's containers, items and tiles into a BoardModel, either for the whole board or
 * as one container sees it. Pieces and their scene items are added in step, so a piece and item
 * index from a rule leads back to the same DraggableItem. The whole-board read adds the listed
 * containers first and then walks the cells, which brings in pieces that only the item array
 * knows. The single-container read skips that and marks foreign items without reading their
 * pieces.
 */
#include "game/board/board_snapshot.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/tile.h"

namespace {

using board_rules::ItemRef;
using board_rules::ModelItem;
using board_rules::ModelPiece;

// Cuts toward zero: 2.9 gives 2 and -0.4 gives 0.
int Cut(float v) { return static_cast<int>(std::trunc(v)); }

// The registered cell and the world cell can differ: a fall registers the landing cells at once
// while the object is still moving down.
ModelItem ReadItem(const DraggableItem& item) {
  ModelItem m;
  m.column = static_cast<int>(item.StartPositionX);
  m.row = static_cast<int>(item.StartPositionY);
  const engine::Vec3 world = item.gameObject().position();
  m.worldColumn = Cut(world.x);
  m.worldRow = Cut(world.y);
  m.localRow = Cut(item.gameObject().localPosition().y);
  m.colour = item.ID;
  return m;
}

class Reader {
 public:
  explicit Reader(BoardSnapshot& out) : out_(out) {}

  void AddPiece(const DraggableItemContainer& container, bool listed) {
    ModelPiece piece;
    piece.originColumn = Cut(container.gameObject().position().x);
    piece.width = container.Width;
    piece.height = container.Height;
    piece.fuze = container.IsFuze();
    piece.heldItems = static_cast<int>(container.DraggableItems().size());
    piece.listed = listed;
    std::vector<DraggableItem*> items;
    // The index this piece will get, taken before it is pushed, so the refs below already point at
    // it.
    const int p = static_cast<int>(out_.model.pieces.size());
    for (const auto& handle : container.DraggableItems()) {
      DraggableItem* item = handle.get();
      // A dead handle takes no index in either list, though heldItems above still counts it.
      if (!item) continue;
      refs_.emplace(item, ItemRef{p, static_cast<int>(items.size())});
      piece.items.push_back(ReadItem(*item));
      items.push_back(item);
    }
    pieces_.emplace(&container, p);
    out_.model.pieces.push_back(std::move(piece));
    out_.items.push_back(std::move(items));
  }

  bool Has(const DraggableItemContainer* container) const { return pieces_.count(container) > 0; }

  // The piece of a registered item, adding its container (or the item alone)
  // when it is not on the board's list.
  ItemRef RefOf(DraggableItem& item) {
    if (const auto it = refs_.find(&item); it != refs_.end()) return it->second;
    // A parent that was already read without this item is not added twice; the item then becomes a
    // piece of its own.
    if (const DraggableItemContainer* parent = item.Parent.get(); parent && !Has(parent)) {
      AddPiece(*parent, false);
      if (const auto it = refs_.find(&item); it != refs_.end()) return it->second;
    }
    ModelPiece lone;
    lone.listed = false;
    lone.heldItems = 1;
    lone.items.push_back(ReadItem(item));
    const ItemRef ref{static_cast<int>(out_.model.pieces.size()), 0};
    refs_.emplace(&item, ref);
    out_.model.pieces.push_back(std::move(lone));
    out_.items.push_back({&item});
    return ref;
  }

  // Taken comes from the tiles and the piece from the item array, so a cell can be taken without
  // holding an item. A null array leaves its part of each cell unset.
  void ReadCells(const TileArray* tiles, const ItemArray* items) {
    board_rules::BoardModel& m = out_.model;
    for (int c = 0; c < m.width(); ++c)
      for (int r = 0; r < m.rows(); ++r) {
        board_rules::BoardCell& cell = m.At(c, r);
        const Tile* tile = tiles ? tiles->Get(c, r).get() : nullptr;
        cell.taken = tile && tile->IsDirty;
        DraggableItem* item = items ? items->Get(c, r).get() : nullptr;
        if (!item) continue;
        const ItemRef ref = RefOf(*item);
        cell.piece = ref.piece;
        cell.item = ref.item;
        cell.colour = item->ID;
      }
  }

 private:
  BoardSnapshot& out_;
  std::unordered_map<const DraggableItem*, ItemRef> refs_;
  std::unordered_map<const DraggableItemContainer*, int> pieces_;
};

}  // namespace

// Gives null for a ref outside the lists. The pointers are raw, so a snapshot must not be used
// after its items are destroyed.
DraggableItem* BoardSnapshot::Item(const ItemRef& ref) const {
  if (ref.piece < 0 || static_cast<std::size_t>(ref.piece) >= items.size()) return nullptr;
  const auto& list = items[static_cast<std::size_t>(ref.piece)];
  return ref.item >= 0 && static_cast<std::size_t>(ref.item) < list.size() ? list[static_cast<std::size_t>(ref.item)]
                                                                           : nullptr;
}

// Dead and repeated handles are skipped, so a piece's index can be lower than its place in the
// list.
BoardSnapshot ReadBoard(int width, int height, const TileArray* tiles, const ItemArray* items,
                        const std::vector<engine::Handle<DraggableItemContainer>>& listed) {
  BoardSnapshot out;
  out.model = board_rules::BoardModel(width, height);
  Reader reader(out);
  for (const auto& handle : listed)
    if (const DraggableItemContainer* container = handle.get(); container && !reader.Has(container))
      reader.AddPiece(*container, true);
  reader.ReadCells(tiles, items);
  return out;
}

BoardSnapshot ReadAround(const DraggableItemContainer& container) {
  BoardSnapshot out;
  const TileArray* tiles = container.Tiles().get();
  const ItemArray* items = container.DraggableItemsArray().get();
  const int columns = tiles ? tiles->columns() : (items ? items->columns() : 0);
  const int rows = tiles ? tiles->rows() : (items ? items->rows() : 0);
  // The model adds two spare rows itself, so they come off here: arrays of 12 rows give height 10
  // and rows() 12 again. With neither array the loops below visit no cell.
  out.model = board_rules::BoardModel(columns, rows - 2);
  // Asked for every fall and every reach: the other pieces are read only as
  // far as the scans look at them, as cells someone else holds.
  Reader reader(out);
  reader.AddPiece(container, true);
  const std::vector<DraggableItem*>& own = out.items.front();
  board_rules::BoardModel& m = out.model;
  for (int c = 0; c < m.width(); ++c)
    for (int r = 0; r < m.rows(); ++r) {
      board_rules::BoardCell& cell = m.At(c, r);
      const Tile* tile = tiles ? tiles->Get(c, r).get() : nullptr;
      cell.taken = tile && tile->IsDirty;
      const DraggableItem* item = items ? items->Get(c, r).get() : nullptr;
      if (!item) continue;
      // The place in own is also the index in piece 0's items, since both lists were filled
      // together.
      const auto mine = std::find(own.begin(), own.end(), item);
      cell.piece = mine == own.end() ? board_rules::kForeignPiece : 0;
      cell.item = mine == own.end() ? 0 : static_cast<int>(mine - own.begin());
      cell.colour = item->ID;
    }
  return out;
}
