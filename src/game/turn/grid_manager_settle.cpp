// The settle pipeline of a turn: falls lowest first, the move counted, the
// clear and the splits, then the decision between another pass, a fed
// container and the end of the turn. Every delay is a delayed call on
// unscaled time bound to this board, so a paused game does not hold a turn up
// and a destroyed board drops its pending steps.
#include <algorithm>

#include "engine/touch/touch_input.h"
#include "engine/tween/tween.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/turn/turn_rules.h"
#include "game/ui/ui_manager.h"

namespace {

using namespace board_rules::turn_timing;
using board_rules::kMoveDistance;

// The live containers sorted by height, lowest first; equal heights keep
// their list order.
std::vector<DraggableItemContainer*> SortedByHeight(const std::vector<engine::Handle<DraggableItemContainer>>& list) {
  std::vector<DraggableItemContainer*> sorted;
  sorted.reserve(list.size());
  for (const auto& handle : list)
    if (DraggableItemContainer* c = handle.get()) sorted.push_back(c);
  std::stable_sort(sorted.begin(), sorted.end(), [](DraggableItemContainer* a, DraggableItemContainer* b) {
    return a->gameObject().position().y < b->gameObject().position().y;
  });
  return sorted;
}

}  // namespace

void GridManager::SetTouch(bool enabled) {
  // A finger that holds a container is forgotten by the input when it goes
  // off; the container must not stay off the board.
  if (!enabled && _selectedDraggableItemContainer) PutBackHeldContainer();
  // Nothing comes on while the level's board is still being built.
  if (engine::TouchInput* touch = _touchInput.get()) touch->SetEnabled(enabled && !LevelBuilding());
}

void GridManager::MoveAndSeparate() {
  if (_isLevelEnd) return;
  SetTouch(false);
  _delayTween.Kill(false);
  _delayTween = {};

  const std::vector<DraggableItemContainer*> pass = SortedByHeight(_draggableItemContainers);
  bool anyFalls = false;
  for (DraggableItemContainer* c : pass) anyFalls = c->CheckMoveDown() || anyFalls;

  if (!anyFalls) {
    _delayTimer = kQuietPhase;
  } else {
    const int n = static_cast<int>(pass.size());
    _delayTimer = _delayTime * static_cast<float>(n) + kFallTail;
    // Every container gets its call: one whose support falls away earlier in
    // the pass falls as well, since each fall claims its cells at once.
    for (int i = 0; i < n; ++i) {
      engine::Handle<DraggableItemContainer> handle(pass[static_cast<std::size_t>(i)]);
      _delayTween = engine::tween::DelayedCall(
          _delayTime * static_cast<float>(i),
          [handle] {
            if (DraggableItemContainer* c = handle.get()) c->MoveDownPosition();
          },
          this);
    }
  }

  float dragDistance = 0;
  if (DraggableItemContainer* held = _selectableContainerCopy.get())
    dragDistance = engine::Distance(held->StartPosition, held->gameObject().position());

  engine::tween::DelayedCall(
      _delayTimer + kStepGap, [this, dragDistance] { AfterFallStep(dragDistance); }, this);
}

void GridManager::AfterFallStep(float dragDistance) {
  if (DraggableItemContainer* held = _selectableContainerCopy.get(); held && dragDistance >= kMoveDistance) {
    if (UIManager* ui = _uiManager.get()) ui->SetMoveCounter(ui->MoveCounter() - 1);
    // A later pass of the same turn measures from here: one drag, one move.
    held->StartPosition = held->gameObject().position();
  }
  ClearAndSplitStep();
  engine::tween::DelayedCall(
      kStepGap, [this, dragDistance] { DecisionStep(dragDistance); }, this);
}

void GridManager::ClearAndSplitStep() {
  FindTileNeighbours();
  // A copy: a container that splits leaves the list during the loop.
  const std::vector<engine::Handle<DraggableItemContainer>> copy = _draggableItemContainers;
  for (const auto& handle : copy)
    if (DraggableItemContainer* c = handle.get()) c->SeparationItemsController();
  for (const auto& handle : _newDraggableItemContainers)
    if (handle) _draggableItemContainers.push_back(handle);
  _newDraggableItemContainers.clear();
}

void GridManager::DecisionStep(float dragDistance) {
  switch (board_rules::NextAfterPass(_isHammerUse, _isMatched, _moveAndSeperateCounter, _instantiateCounter,
                                     _instantiateCount)) {
    case board_rules::AfterPass::PassAfterGap:
      SetTouch(false);
      engine::tween::DelayedCall(
          kNextPassGap, [this] { MoveAndSeparate(); }, this);
      return;
    case board_rules::AfterPass::PassNow:
      MoveAndSeparate();
      return;
    case board_rules::AfterPass::Feed:
      FeedStep(dragDistance);
      return;
    case board_rules::AfterPass::EndTurn:
      EndStep();
      return;
  }
}

void GridManager::FeedStep(float dragDistance) {
  SetTouch(false);
  switch (board_rules::FeedAfterMove(dragDistance, CheckBoardFullness())) {
    case board_rules::FeedKind::None:
      break;
    case board_rules::FeedKind::WidthClass:
      _isUnderPercentage = true;
      ControlEmptyBoard();
      break;
    case board_rules::FeedKind::Any:
      _isUnderPercentage = false;
      ThrowFeederContainer(0);
      break;
  }
  engine::tween::DelayedCall(
      kNextPassGap, [this] { MoveAndSeparate(); }, this);
}

void GridManager::EndStep() {
  _selectableContainerCopy = nullptr;
  ControlBoardFullness();
  // The turn ends here (a nearly empty board is fed first, which may free it).
  if (board_rules::EndOfTurn(CheckBoardFullness(), _isUnderTenPercentage, _feedCounter) == board_rules::TurnEnd::Over) {
    _isTap = false;
    ControlLockedBoard();
    SetTouch(true);
    ShowEntryRowsWarning();
    return;
  }
  ControlUnderTenPercentage();
  engine::tween::DelayedCall(
      kNextPassGap, [this] { MoveAndSeparate(); }, this);
}

void GridManager::FindAndSeparate(float timer) {
  engine::tween::DelayedCall(
      timer, [this] { ClearAndSplitStep(); }, this);
}

void GridManager::FindAndSeparate() {
  engine::tween::DelayedCall(
      _delayTimer,
      [this] {
        ClearAndSplitStep();
        engine::tween::DelayedCall(
            kStepGap,
            [this] {
              if (_isMatched) {
                MoveAndSeparate();
              } else {
                SortAndMoveDown();
                SetTouch(true);
              }
            },
            this);
      },
      this);
}

void GridManager::SortAndMoveDown() {
  const std::vector<DraggableItemContainer*> sorted = SortedByHeight(_draggableItemContainers);
  const int n = static_cast<int>(sorted.size());
  _delayTimer = _delayTime * static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    DraggableItemContainer* c = sorted[static_cast<std::size_t>(i)];
    // Only containers whose origin stands above the floor row Height - 1.
    if (c->gameObject().position().y - static_cast<float>(c->Height) <= -1) continue;
    engine::Handle<DraggableItemContainer> handle(c);
    engine::tween::DelayedCall(
        _delayTime * static_cast<float>(i),
        [handle] {
          if (DraggableItemContainer* live = handle.get()) live->MoveDownPosition();
        },
        this);
  }
}
