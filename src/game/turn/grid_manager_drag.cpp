// The drag gesture: a finger takes a container off the board, slides it
// along its row within its room with snapping clicks, and the release puts it
// back on a whole column and starts the settle pass. A tap on a fuze piece
// fires it; during the tutorial the room is fixed and releases advance steps.
#include <cmath>

#include "engine/input/input.h"
#include "engine/touch/finger_select.h"
#include "engine/touch/touch_input.h"
#include "engine/tween/tween.h"
#include "game/board/board_cells.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/boosters/booster_bar.h"
#include "game/framework/extensions/shown.h"
#include "game/state/game_model.h"
#include "game/turn/fuze.h"
#include "game/turn/turn_driver.h"
#include "game/turn/turn_rules.h"
#include "game/ui/play_feedback.h"
#include "game/ui/ui_manager.h"

namespace {

using zu::tarn::framework::extensions::SetShown;

using zu::tarn::game::kTutorialOver;
constexpr float kSnapDistance = 0.2f;

// The platform pointer (the first touch) in world units, through the main
// camera; the drag reads only its x.
float PointerWorldX(const engine::TouchInput* touch, const engine::World& world) {
  if (touch) return touch->PointerWorld().x;
  const engine::Input* input = world.services().input;
  return engine::TouchInput::ScreenToWorld(world, input ? input->pointerPosition() : engine::Vec2{}).x;
}

engine::GameObject* FirstSelected(const engine::FingerSelect* selection) {
  if (!selection || selection->selection().empty()) return nullptr;
  return selection->selection().front().get();
}

}  // namespace

void GridManager::Update() {
  // Which booster buttons can be pressed, before the drag.
  _boosterBar->ControlBoosterAvailability();
  if (_selectedDraggableItemContainer && _touchInput && !_touchInput->isActiveAndEnabled()) PutBackHeldContainer();
  if (_fingerSelection && !_fingerSelection->selection().empty()) SetDragContainerPosition();
}

bool GridManager::HeldIsStuck() const { return DraggableItemContainer::Reach{_containerMin, _containerMax}.stuck(); }

void GridManager::FingerDown(const engine::Finger& finger) {
  // One container at a time: a second finger takes nothing.
  if (_selectedDraggableItemContainer) return;
  engine::GameObject* selected = FirstSelected(_fingerSelection.get());
  DraggableItem* item = selected ? selected->GetComponent<DraggableItem>() : nullptr;
  if (!item || !item->Parent) {
    // Only the tutorial keeps pieces from being taken; it answers such a press.
    if (_gameModel && zu::tarn::game::IsTutorialStep(_gameModel->Tutorial())) RefuseUntaughtPiece(finger);
    return;
  }
  DraggableItemContainer* container = item->Parent.get();

  _selectedDraggableItem = item;
  _selectedDraggableItemContainer = container;
  _selectableContainerCopy = container;
  _holdingFingerId = finger.id;
  container->StartPosition = container->gameObject().position();
  container->SetMaxX(_width - 1);
  container->SetMinX(0);

  if (_gameModel && _gameModel->Tutorial() < kTutorialOver) {
    _containerMin = GetTutorialMin();
    _containerMax = GetTutorialMax();
  } else {
    // How far it can slide is the model's answer.
    const int p = _turns->IndexOf(container);
    const board_rules::Reach reach =
        _turns->model() && p >= 0 ? board_rules::PieceReach(_turns->model()->Board(), p) : board_rules::Reach{0, -1};
    _containerMax = reach.right;
    _containerMin = reach.left;
  }

  if (HeldIsStuck())
    PlayFeedback(_hapticManager.get(), _soundManager.get(), engine::HapticPreset::Failure, SoundTypes::Stuck);
  else
    PlayFeedback(_hapticManager.get(), _soundManager.get(), engine::HapticPreset::MediumImpact, SoundTypes::FingerDown);

  offsetX = PointerWorldX(_touchInput.get(), gameObject().world()) - container->gameObject().position().x;
  // _isSnapped keeps what the last drag left: a piece taken after
  // a release on a column (the flag set) makes no click as it is lifted; the
  // first drag of a session, or one after a release between columns, clicks
  // at its first drag step, where it stands on its column.
  TakeOffBoard(*this, container);
}

void GridManager::SetDragContainerPosition() {
  DraggableItemContainer* container = _selectedDraggableItemContainer.get();
  if (!container) return;
  engine::GameObject& object = container->gameObject();

  const float a = PointerWorldX(_touchInput.get(), gameObject().world()) - offsetX;
  // Outside the room the container stays at the last accepted place.
  if (a < 0 || a + static_cast<float>(container->Width) > static_cast<float>(_width) ||
      a < static_cast<float>(_containerMin) || a > static_cast<float>(_containerMax))
    return;

  const engine::Vec3 current = object.position();
  const engine::Vec2 snap = GetSnap(container);
  float x = a;
  if (std::fabs(snap.x - a) < kSnapDistance) {
    x = snap.x;
    if (!_isSnapped) {
      _isSnapped = true;
      PlayFeedback(_hapticManager.get(), _soundManager.get(), engine::HapticPreset::MediumImpact, SoundTypes::Snap);
    }
  } else {
    _isSnapped = false;
  }
  const float y = std::fabs(snap.y - current.y) < kSnapDistance ? snap.y : current.y;
  object.SetPosition({x, y, 0});
}

engine::Vec2 GridManager::GetSnap(DraggableItemContainer* item) const {
  if (!item) return {};
  const engine::Vec3 p = item->gameObject().position();
  const float w = static_cast<float>(_width);
  const float h = static_cast<float>(_height);
  return {engine::RoundHalfEven(p.x + w) - w, engine::RoundHalfEven(p.y + h) - h};
}

void GridManager::FingerTap(const engine::Finger& finger) {
  if (_selectedDraggableItemContainer && finger.id != _holdingFingerId) return;
  engine::GameObject* selected = FirstSelected(_fingerSelection.get());
  if (!selected) return;
  Fuze* fuze = selected->GetComponent<Fuze>();
  if (!fuze) return;
  // Asked before the tutorial moves on: the tap is the step's own.
  board_rules::ModelGame* model = _turns->Ask();

  if (_gameModel && _gameModel->Tutorial() == 3) {
    ActivateAllColliders();
    _gameModel->SetTutorial(_gameModel->Tutorial() + 1);
    SetShown(_thirdTutorialBG, false);
    engine::tween::DelayedCall(
        1.0f,
        [this] {
          SetShown(_firstTutorialBG, false);
          SetShown(_secondTutorialBG, false);
          SetShown(_thirdTutorialBG, false);
          SetShown(_fourthTutorialBG, true);
        },
        this);
  }

  PlayFeedback(_hapticManager.get(), _soundManager.get(), std::nullopt, SoundTypes::Fuze);
  _isTap = true;
  CameraShake();

  const DraggableItem* item = fuze->gameObject().GetComponent<DraggableItem>();
  const int p = item ? _turns->IndexOf(item->Parent.get()) : -1;
  // The release that comes with the tap switches input off.
  if (!_turns->Play(model && p >= 0 && model->Tap(p))) _isTap = false;
}

void GridManager::FingerUp(const engine::Finger& finger) {
  if (!_fingerSelection || _fingerSelection->selection().empty()) return;
  if (_selectedDraggableItemContainer && finger.id != _holdingFingerId) return;
  DraggableItemContainer* container = _selectedDraggableItemContainer.get();
  // The held container is gone (a restart under the finger) or nothing was
  // taken: there is nothing to release and no turn to start.
  if (!container && !_isTap) {
    _selectedDraggableItem = nullptr;
    _holdingFingerId = -1;
    _fingerSelection->DeselectAll();
    return;
  }

  if (HeldIsStuck())
    PlayFeedback(_hapticManager.get(), _soundManager.get(), engine::HapticPreset::Failure, std::nullopt);
  else
    PlayFeedback(_hapticManager.get(), _soundManager.get(), engine::HapticPreset::MediumImpact, SoundTypes::FingerUp);

  // Released here, so switching input off below must not put it back again.
  _selectedDraggableItemContainer = nullptr;
  SetTouch(false);
  float distance = 0;
  if (container) {
    PutOnBoard(*this, container);
    distance = engine::Distance(container->StartPosition, container->gameObject().position());
  }

  // A tap's turn was played as the fuze fired; a release plays its own, even
  // where the piece was taken.
  if (!_isTap && container) {
    _moveAndSeperateCounter = 0;
    board_rules::ModelGame* model = _turns->Ask();
    const int p = _turns->IndexOf(container);
    const int column = static_cast<int>(engine::RoundHalfEven(container->gameObject().position().x));
    if (!_turns->Play(model && p >= 0 && model->Drag(p, column))) SetTouch(true);
  }

  const int tutorial = _gameModel ? _gameModel->Tutorial() : kTutorialOver;
  if (tutorial == 1 && distance >= 1) {
    _gameModel->SetTutorial(2);
    engine::tween::DelayedCall(
        1.0f,
        [this] {
          SetShown(_firstTutorialBG, false);
          SetShown(_secondTutorialBG, true);
        },
        this);
    SetShown(_firstTutorialBG, false);
    DisableColliders(1);
  } else if (tutorial == 2 && distance >= 1) {
    _gameModel->SetTutorial(3);
    SetShown(_secondTutorialBG, false);
    engine::tween::DelayedCall(
        1.0f,
        [this] {
          SetShown(_firstTutorialBG, false);
          SetShown(_secondTutorialBG, false);
          SetShown(_thirdTutorialBG, true);
        },
        this);
  } else if (tutorial == 4) {
    DisableColliders(2);
    if (distance >= 1) {
      _gameModel->SetTutorial(kTutorialOver);
      SetShown(_fourthTutorialBG, false);
      engine::tween::DelayedCall(
          0.1f, [this] { ActivateAllColliders(); }, this);
    }
  }

  _selectedDraggableItem = nullptr;
  _selectedDraggableItemContainer = nullptr;
  _holdingFingerId = -1;
  _fingerSelection->DeselectAll();
}

// A player who loses the finger to the game (a booster pressed with another
// finger, the level ending) expects the piece to drop where it hovers, as if
// let go there: so it lands on its nearest column and is registered, but no
// sound plays and no pass starts here. Whoever switched input off runs the
// board on from there; a pass that follows counts the move as for a release.
void GridManager::PutBackHeldContainer() {
  DraggableItemContainer* container = _selectedDraggableItemContainer.get();
  _selectedDraggableItem = nullptr;
  _selectedDraggableItemContainer = nullptr;
  _holdingFingerId = -1;
  if (_fingerSelection) _fingerSelection->DeselectAll();
  PutOnBoard(*this, container);
  if (!container) return;
  const int p = _turns->IndexOf(container);
  if (board_rules::ModelGame* model = _turns->Ask(); model && p >= 0)
    model->Place(p, static_cast<int>(engine::RoundHalfEven(container->gameObject().position().x)));
}
