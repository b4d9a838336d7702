// The container's board mechanics: sideways reach, the downward scan and the
// fall, item removal and the split into one-item containers.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/board/board_snapshot.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/turn/turn_rules.h"

namespace {

constexpr float kFallSeconds = 0.11f;

int Column(const DraggableItem& item) { return static_cast<int>(std::trunc(item.gameObject().position().x)); }

}  // namespace

// The scans are the board's rules, run on what this container's arrays hold.
int DraggableItemContainer::GetLeftPositionInfo() { return board_rules::LeftEnd(ReadAround(*this).model, 0, _minX); }

int DraggableItemContainer::GetRightPositionInfo() { return board_rules::RightEnd(ReadAround(*this).model, 0, _maxX); }

DraggableItemContainer::Reach DraggableItemContainer::GetReach(int boardWidth) {
  SetMaxX(boardWidth - 1);
  SetMinX(0);
  Reach reach;
  reach.right = GetRightPositionInfo();
  reach.left = GetLeftPositionInfo();
  return reach;
}

int DraggableItemContainer::GetDownPositionInfo() {
  const board_rules::Landing landing = board_rules::LandingOf(ReadAround(*this).model, 0);
  _dirtyPosArray.assign(_draggableItems.size(), {0, 0});
  std::copy(landing.blocked.begin(), landing.blocked.end(), _dirtyPosArray.begin());
  return landing.row;
}

bool DraggableItemContainer::CheckMoveDown() {
  TargetPos = GetDownPositionInfo();
  const engine::Vec3 p = gameObject().position();
  return engine::Distance(p, {p.x, static_cast<float>(TargetPos), 0}) >= board_rules::kMustFallDistance;
}

void DraggableItemContainer::MoveDownPosition() {
  // The scan reads where a running fall lands, so that fall ends first.
  KillFall();
  FallTo(GetDownPositionInfo());
}

void DraggableItemContainer::FallTo(int row) {
  // A running fall first ends on its own landing row (its kill step).
  KillFall();
  TargetPos = row;
  const engine::Vec3 p = gameObject().position();
  const float y = p.y;
  const float d = y - static_cast<float>(TargetPos);
  const float newY = y - d;
  if (d == 0 || std::trunc(newY) == std::trunc(y)) return;

  for (const auto& handle : _draggableItems)
    if (DraggableItem* item = handle.get()) SetEmptyInfo(item);
  // The arrays show the landing cells at once; the picture catches up.
  for (const auto& handle : _draggableItems) {
    DraggableItem* item = handle.get();
    if (!item) continue;
    item->StartPositionX = static_cast<float>(Column(*item));
    item->StartPositionY = item->StartPositionY - d;
    Register(item);
  }

  const engine::Vec3 landing{p.x, newY, 0};
  const engine::Handle<DraggableItemContainer> self(this);
  _tween = engine::tween::MoveY(gameObject(), newY, kFallSeconds)
               .SetEase(engine::Ease::OutBounce)
               .OnComplete([self, landing] {
                 if (!self) return;
                 self->gameObject().SetPosition(landing);
                 self->StartPosition = landing;
               })
               .OnKill([self, landing] {
                 if (!self) return;
                 self->StartPosition = landing;
                 self->gameObject().SetPosition(landing);
               });
}

void DraggableItemContainer::RemoveDraggableItems(DraggableItem* item) {
  if (!item) return;
  SetEmptyInfo(item);
  std::erase_if(_draggableItems, [item](const engine::Handle<DraggableItem>& h) { return h.get() == item; });
  if (_draggableItems.empty()) {
    KillFall();
    OnDraggableItemContainerDestroy.Invoke(this);
  }
}

bool DraggableItemContainer::ControlSeparateItems() const { return _draggableItems.size() > 1; }

bool DraggableItemContainer::SeparateItems() {
  if (_draggableItems.size() == 1) return false;
  SplitAll();
  return true;
}

void DraggableItemContainer::SeparationItemsController() {
  switch (board_rules::AfterItemsLeft(static_cast<int>(_draggableItems.size()), _startDraggableItemsCount)) {
    case board_rules::AfterLoss::Keep:
      return;
    case board_rules::AfterLoss::Leave:
      KillFall();
      OnDraggableItemContainerDestroy.Invoke(this);
      return;
    case board_rules::AfterLoss::Split:
      SplitAll();
      return;
  }
}

void DraggableItemContainer::DestroyContainerEvent() {
  KillFall();
  OnDraggableItemContainerDestroy.Invoke(this);
}

void DraggableItemContainer::SplitAll() {
  // A split in the middle of a fall first puts the container on its landing
  // row, so that every piece starts exactly at its cell.
  KillFall();
  const auto items = _draggableItems;
  for (const auto& handle : items)
    if (DraggableItem* item = handle.get()) SplitOff(item);
  KillFall();
  OnDraggableItemContainerDestroy.Invoke(this);
}

DraggableItemContainer* DraggableItemContainer::SplitOff(DraggableItem* item) {
  // A split in the middle of a fall first puts the container on its landing
  // row, so that every piece starts exactly at its cell.
  KillFall();
  engine::World& world = gameObject().world();
  engine::GameObject& object = world.CreateObject("DraggableItemContainer(Split)");
  object.SetActive(false);
  auto& piece = object.AddComponent<DraggableItemContainer>();
  piece.SetPrefabID(kSplitPrefabId);
  piece.Width = 1;
  piece.Height = 1;
  piece.UseBoard({_tiles, _draggableItemsArray});
  object.SetPosition(item->gameObject().position());
  item->SetParent(&piece);
  item->gameObject().SetLocalPosition({0, 0, 0});
  piece._draggableItems.emplace_back(item);
  item->CloseAllNeighbourSprites();
  item->RemoveAllNeighbours();
  piece._draggableItemsIds.push_back(item->ID);
  std::erase_if(_draggableItems, [item](const engine::Handle<DraggableItem>& h) { return h.get() == item; });
  // Starts next frame and sets up 0.02 s later: the item is registered again
  // at the same cell with the same colour.
  object.SetActive(true);
  OnAddNewDraggableItemContainer.Invoke(&piece);
  return &piece;
}
