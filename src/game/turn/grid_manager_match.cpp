// The match check: the board's rules find every edge-connected group of at
// least three items of one colour; here they are cleared, credited and may
// leave a fuze piece behind. Also the two
// handlers that keep the board's container lists in step with splits and
// removals.
#include <optional>

#include "engine/core/world.h"
#include "game/board/board_snapshot.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/ui/play_feedback.h"
#include "game/ui/ui_manager.h"

void GridManager::FindTileNeighbours() {
  _draggableMergeItems.clear();
  _matchList.clear();
  _fuzeSpots.clear();
  if (!_draggableItems) {
    _isMatched = false;
    return;
  }
  const BoardSnapshot board = ReadBoard(_width, _height, _tiles.get(), _draggableItems.get(), _draggableItemContainers);
  const board_rules::MatchResult found = board_rules::FindMatches(board.model);
  for (const auto& group : found.groups) {
    auto& items = _draggableMergeItems.emplace_back();
    for (const board_rules::ItemRef& ref : group) items.emplace_back(board.Item(ref));
  }
  if (found.matched.empty()) {
    _isMatched = false;
    return;
  }
  for (const board_rules::ItemRef& ref : found.matched) _matchList.emplace_back(board.Item(ref));
  for (const board_rules::FuzeSpot& spot : found.fuzeSpots)
    _fuzeSpots.push_back({engine::Handle<DraggableItem>(board.Item(spot.first)), spot.colour, spot.count});
  _isMatched = true;
  DestroyMatchList();
}

bool GridManager::FindNeighbours(DraggableItem* draggableItem) {
  if (!draggableItem || !_draggableItems) return false;
  const BoardSnapshot board = ReadBoard(_width, _height, _tiles.get(), _draggableItems.get(), _draggableItemContainers);
  // The group and the candidate as the rules see them: by their cells.
  const auto refOf = [&board](const DraggableItem* item) -> std::optional<board_rules::ItemRef> {
    const board_rules::BoardCell& cell =
        board.model.At(static_cast<int>(item->StartPositionX), static_cast<int>(item->StartPositionY));
    if (cell.piece == board_rules::kNoPiece || board.Item({cell.piece, cell.item}) != item) return std::nullopt;
    return board_rules::ItemRef{cell.piece, cell.item};
  };
  const std::optional<board_rules::ItemRef> candidate = refOf(draggableItem);
  if (!candidate) return false;
  std::vector<board_rules::ItemRef> grown;
  for (const auto& member : _neighboursList)
    if (const DraggableItem* item = member.get())
      if (const auto ref = refOf(item)) grown.push_back(*ref);
  if (!board_rules::JoinsGroup(board.model, *candidate, grown)) return false;
  _neighboursList.emplace_back(draggableItem);
  return true;
}

void GridManager::DestroyMatchList() {
  UIManager* ui = _uiManager.get();
  std::vector<engine::Vec3> fuzePositions;
  for (const FuzeSpot& spot : _fuzeSpots) {
    if (const DraggableItem* first = spot.first.get()) {
      fuzePositions.push_back(first->gameObject().position());
      SendCoins(*first, spot.count);
    }
    // A big clear counts twice towards its goal and its coins.
    if (ui) ui->UpdateGoalText(spot.colour, spot.count);
  }

  engine::World& world = gameObject().world();
  for (const auto& handle : _matchList) {
    DraggableItem* item = handle.get();
    if (!item) continue;
    PlayFeedback(_hapticManager.get(), _soundManager.get(), engine::HapticPreset::LightImpact, SoundTypes::Match);
    SendCoins(*item, 1);
    if (ui) ui->UpdateGoalText(item->ID, 1);
    const int c = static_cast<int>(item->StartPositionX);
    const int r = static_cast<int>(item->StartPositionY);
    if (_draggableItems && _draggableItems->Get(c, r).get() == item) _draggableItems->Set(c, r, nullptr);
    if (DraggableItemContainer* parent = item->Parent.get()) parent->RemoveDraggableItems(item);
    item->DestroyParticle();
    world.Destroy(&item->gameObject());
  }

  for (const engine::Vec3& position : fuzePositions) CreateFuze(position);
  _matchList.clear();
  _fuzeSpots.clear();
}

void GridManager::OnAddNewDraggableItemContainerHandler(DraggableItemContainer* obj) {
  if (!obj) return;
  obj->gameObject().SetParent(_currentLevel.get(), true);
  _newDraggableItemContainers.emplace_back(obj);
  Subscribe(obj, true);
}

void GridManager::OnDraggableItemContainerDestroyHandler(DraggableItemContainer* draggableContainer) {
  if (!draggableContainer) return;
  Unsubscribe(draggableContainer);
  std::erase_if(_draggableItemContainers, [draggableContainer](const engine::Handle<DraggableItemContainer>& h) {
    return h.get() == draggableContainer;
  });
  gameObject().world().Destroy(&draggableContainer->gameObject());
}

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
