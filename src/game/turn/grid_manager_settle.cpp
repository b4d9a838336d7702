// The settle pass of a turn: falls lowest first, the move counted, the clear
// and the splits, then another pass, a fed piece or the end of the turn. The
// board model decides them all (model_game.h); here the board asks it for a
// pass and plays back what it did.
#include "engine/touch/touch_input.h"
#include "engine/tween/tween.h"
#include "game/board/grid_manager.h"
#include "game/turn/turn_driver.h"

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
  board_rules::ModelGame* model = _turns->Ask();
  if (!_turns->Play(model && model->Settle())) SetTouch(true);
}

void GridManager::FindAndSeparate(float timer) {
  engine::tween::DelayedCall(
      timer, [this] { MoveAndSeparate(); }, this);
}

void GridManager::FindAndSeparate() { MoveAndSeparate(); }

void GridManager::SortAndMoveDown() { MoveAndSeparate(); }
