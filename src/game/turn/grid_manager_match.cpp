// The board's groups as it shows them (the model clears them, in its pass),
// and the two handlers that keep the board's container lists in step with
// splits and removals.
#include <optional>

#include "engine/core/world.h"
#include "game/board/board_snapshot.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"

void GridManager::FindTileNeighbours() {
  // What the board shows now, read for the interface and tests: the model
  // decides what clears, when a pass runs.
  _draggableMergeItems.clear();
  _matchList.clear();
  _isMatched = false;
  if (!_draggableItems) return;
  const BoardSnapshot board = ReadBoard(_width, _height, _tiles.get(), _draggableItems.get(), _draggableItemContainers);
  const board_rules::MatchResult found = board_rules::FindMatches(board.model);
  for (const auto& group : found.groups) {
    auto& items = _draggableMergeItems.emplace_back();
    for (const board_rules::ItemRef& ref : group) items.emplace_back(board.Item(ref));
  }
  for (const board_rules::ItemRef& ref : found.matched) _matchList.emplace_back(board.Item(ref));
  _isMatched = !_matchList.empty();
}

// Tries to add one item to the group collected in _neighboursList. It returns true and appends the
// item only if the rules say it joins; null, a missing board or an item not registered at its own
// cell gives false and leaves the list as it was.
bool GridManager::FindNeighbours(DraggableItem* draggableItem) {
  if (!draggableItem || !_draggableItems) return false;
  const BoardSnapshot board = ReadBoard(_width, _height, _tiles.get(), _draggableItems.get(), _draggableItemContainers);
  // The group and the candidate as the rules see them: by their cells.
  const auto refOf = [&board](const DraggableItem* item) -> std::optional<board_rules::ItemRef> {
    const board_rules::BoardCell& cell =
        board.model.At(static_cast<int>(item->StartPositionX), static_cast<int>(item->StartPositionY));
    // An item's recorded cell may be empty or held by another item. If an item records column 2,
    // row 3 but the snapshot has a different one there, it gets no reference and takes no part in
    // the test.
    if (cell.piece == board_rules::kNoPiece || board.Item({cell.piece, cell.item}) != item) return std::nullopt;
    return board_rules::ItemRef{cell.piece, cell.item};
  };
  const std::optional<board_rules::ItemRef> candidate = refOf(draggableItem);
  if (!candidate) return false;
  std::vector<board_rules::ItemRef> grown;
  // Members that no longer exist or have left their cell are skipped here but stay in
  // _neighboursList.
  for (const auto& member : _neighboursList)
    if (const DraggableItem* item = member.get())
      if (const auto ref = refOf(item)) grown.push_back(*ref);
  if (!board_rules::JoinsGroup(board.model, *candidate, grown)) return false;
  _neighboursList.emplace_back(draggableItem);
  return true;
}

void GridManager::DestroyMatchList() {
  // The model clears what matches, with its credits and fuze pieces, in the
  // pass it runs.
  _matchList.clear();
  MoveAndSeparate();
}

// A container born from a split is gathered in _newDraggableItemContainers; the main list is not
// changed here. It is subscribed to both events, so it can split again.
void GridManager::OnAddNewDraggableItemContainerHandler(DraggableItemContainer* obj) {
  if (!obj) return;
  obj->gameObject().SetParent(_currentLevel.get(), true);
  _newDraggableItemContainers.emplace_back(obj);
  Subscribe(obj, true);
}

void GridManager::OnDraggableItemContainerDestroyHandler(DraggableItemContainer* draggableContainer) {
  if (!draggableContainer) return;
  Unsubscribe(draggableContainer);
  // The entry is found by comparing live pointers, so it is erased before the object is destroyed.
  std::erase_if(_draggableItemContainers, [draggableContainer](const engine::Handle<DraggableItemContainer>& h) {
    return h.get() == draggableContainer;
  });
  gameObject().world().Destroy(&draggableContainer->gameObject());
}

// The two flags in use are true for pieces that may split and false for fuzes. It does not look
// for an earlier subscription, so subscribe a container once.
void GridManager::Subscribe(DraggableItemContainer* container, bool addNewToo) {
  if (!container) return;
  container->OnDraggableItemContainerDestroy.Add(this, &GridManager::OnDraggableItemContainerDestroyHandler);
  if (addNewToo)
    container->OnAddNewDraggableItemContainer.Add(this, &GridManager::OnAddNewDraggableItemContainerHandler);
}

void GridManager::Unsubscribe(DraggableItemContainer* container) {
  if (!container) return;
  container->OnDraggableItemContainerDestroy.Remove(this, &GridManager::OnDraggableItemContainerDestroyHandler);
  container->OnAddNewDraggableItemContainer.Remove(this, &GridManager::OnAddNewDraggableItemContainerHandler);
  container->OnSetUp.Remove(this, &GridManager::OnLevelContainerSetUp);
}
