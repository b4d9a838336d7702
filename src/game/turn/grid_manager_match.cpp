// The match check: every edge-connected group of at least three items of one
// colour is cleared, credited and may leave a fuze piece behind. Also the two
// handlers that keep the board's container lists in step with splits and
// removals.
#include <algorithm>

#include "engine/core/world.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/state/level_data.h"
#include "game/ui/play_feedback.h"
#include "game/ui/ui_manager.h"

namespace {

// Colour ids 0..9 match; others (the fuze's 100) never do.
constexpr int kMatchColourCount = zu::tarn::game::kItemColourCount;
constexpr int kFuzeColourCount = 5;  // colour ids 0..4 can make a fuze piece

template <class T>
bool Contains(const std::vector<engine::Handle<T>>& list, const T* item) {
  return std::any_of(list.begin(), list.end(), [item](const engine::Handle<T>& h) { return h.get() == item; });
}

}  // namespace

void GridManager::FindTileNeighbours() {
  _draggableMergeItems.clear();
  _matchList.clear();
  if (!_draggableItems) {
    _isMatched = false;
    return;
  }

  // Array order: column 0 from row 0 upwards, then column 1, and so on.
  std::vector<DraggableItem*> collected;
  for (int c = 0; c < _draggableItems->columns(); ++c)
    for (int r = 0; r < _draggableItems->rows(); ++r)
      if (DraggableItem* item = _draggableItems->Get(c, r).get()) collected.push_back(item);

  for (int colour = 0; colour < kMatchColourCount; ++colour) {
    std::vector<engine::Handle<DraggableItem>> group;
    for (DraggableItem* item : collected)
      if (item->ID == colour) group.emplace_back(item);
    if (!group.empty()) _draggableMergeItems.push_back(std::move(group));
  }

  for (const auto& group : _draggableMergeItems) {
    const std::size_t n = group.size();
    if (n < 3) continue;
    for (std::size_t s = 0; s < n; ++s) {
      // A start that is already matched grows its whole group again and adds
      // nothing new.
      if (Contains(_matchList, group[s].get())) continue;
      _neighboursList.clear();
      _neighboursList.push_back(group[s]);
      for (std::size_t k = 1; k < n;) k = FindNeighbours(group[k].get()) ? 1 : k + 1;
      if (_neighboursList.size() >= 3)
        for (const auto& member : _neighboursList)
          if (!Contains(_matchList, member.get())) _matchList.push_back(member);
    }
  }
  _neighboursList.clear();

  if (static_cast<int>(_matchList.size()) < _minimumMatchCount) {
    _isMatched = false;
    _matchList.clear();
    return;
  }
  _isMatched = true;
  DestroyMatchList();
}

bool GridManager::FindNeighbours(DraggableItem* draggableItem) {
  if (!draggableItem || !_draggableItems) return false;
  const int x = static_cast<int>(draggableItem->StartPositionX);
  const int y = static_cast<int>(draggableItem->StartPositionY);
  auto qualifies = [&](int c, int r) {
    const DraggableItem* other = _draggableItems->Get(c, r).get();
    return other && other->ID == draggableItem->ID && Contains(_neighboursList, other);
  };
  const bool touches = (x > 0 && qualifies(x - 1, y)) || (x < _width - 1 && qualifies(x + 1, y)) ||
                       (y > 0 && qualifies(x, y - 1)) || (y < _height - 1 && qualifies(x, y + 1));
  if (!touches || Contains(_neighboursList, static_cast<const DraggableItem*>(draggableItem))) return false;
  _neighboursList.emplace_back(draggableItem);
  return true;
}

void GridManager::DestroyMatchList() {
  UIManager* ui = _uiManager.get();
  std::vector<engine::Vec3> fuzePositions;
  for (int colour = 0; colour < kFuzeColourCount; ++colour) {
    int count = 0;
    DraggableItem* first = nullptr;
    for (const auto& handle : _matchList) {
      DraggableItem* item = handle.get();
      if (!item || item->ID != colour) continue;
      if (!first) first = item;
      ++count;
    }
    if (count < _minumumCreateFuzeCount) continue;
    fuzePositions.push_back(first->gameObject().position());
    // A big clear counts twice towards its goal and its coins.
    if (ui) ui->UpdateGoalText(colour, count);
  }

  engine::World& world = gameObject().world();
  for (const auto& handle : _matchList) {
    DraggableItem* item = handle.get();
    if (!item) continue;
    PlayFeedback(_hapticManager.get(), _soundManager.get(), engine::HapticPreset::LightImpact, SoundTypes::Match);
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
}
