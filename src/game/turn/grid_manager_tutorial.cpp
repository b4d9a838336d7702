// The first level's tutorial: which containers can be taken in each step and
// the fixed room of the taught container. The drag input advances the steps.
#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/routine/routines.h"
#include "engine/routine/waits.h"
#include "game/ads/google_mobile_ads_consent_controller.h"
#include "game/ads/tarn_google_ads_controller.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/framework/extensions/shown.h"
#include "game/state/game_model.h"
#include "game/turn/refused_piece.h"
#include "game/turn/tutorial_rules.h"
#include "game/ui/refusal.h"

namespace {

using board_rules::tutorial::kRooms;
using board_rules::tutorial::kTaught;
using board_rules::tutorial::kTaughtOfStep;
using board_rules::tutorial::Room;
constexpr std::size_t kTutorialContainerCount = board_rules::tutorial::kPieceCount;

// The ads controller gathers consent as the game scene starts, and its form
// may come up over the board a frame or two later. A tutorial begun under it
// would count as left half way if the player closed the app there. The
// gathering's outcome comes at the start of the frame after the player's
// choice, so the tutorial begins in time for a press in that frame; the
// controller, woken before the board, has cleared an earlier outcome by then.
bool ConsentMayCover(const engine::World& world) {
  using zu::tarn::plugins::googleads::GoogleMobileAdsConsentController;
  using zu::tarn::plugins::googleads::TarnConsentStatus;
  using zu::tarn::plugins::googleads::TarnGoogleAdsController;
  using zu::tarn::plugins::googleads::TarnInitializeStatus;
  for (const TarnGoogleAdsController* ads : world.FindObjectsOfType<TarnGoogleAdsController>())
    if (ads->InitializeResult() == TarnInitializeStatus::NotInitialized &&
        GoogleMobileAdsConsentController::InitializeResult() == TarnConsentStatus::None)
      return true;
  return false;
}

}  // namespace

void GridManager::OpenTutorialBG() {
  if (!_gameModel || _gameModel->Tutorial() != 0) return;
  if (_draggableItemContainers.size() < kTutorialContainerCount) {
    // The steps are written for the first level's containers; without them
    // the tutorial would lock every container, so it is skipped for good.
    engine::Log::Error("OpenTutorialBG: the level has fewer than 8 containers; the tutorial is skipped");
    _gameModel->SetTutorial(zu::tarn::game::kTutorialOver);
    return;
  }
  GetTutorialItems();
  if (!ConsentMayCover(gameObject().world())) return BeginTutorial();
  DisableColliders(-1);
  engine::StartRoutine(this, BeginTutorialWhenUncovered());
}

void GridManager::BeginTutorial() {
  DisableColliders(0);
  _gameModel->SetTutorial(1);
  zu::tarn::framework::extensions::SetShown(_firstTutorialBG, true);
}

engine::Routine GridManager::BeginTutorialWhenUncovered() {
  while (ConsentMayCover(gameObject().world())) co_await engine::WaitNextFrame();
  // The level may have been left or rebuilt meanwhile.
  if (_gameModel && _gameModel->Tutorial() == 0 && !_tutorialDraggableItemContainers.empty()) BeginTutorial();
}

void GridManager::GetTutorialItems() {
  for (std::size_t index : kTaught)
    if (index < _draggableItemContainers.size())
      _tutorialDraggableItemContainers.push_back(_draggableItemContainers[index]);
}

int GridManager::GetTutorialMin() {
  const int step = _gameModel ? _gameModel->Tutorial() : zu::tarn::game::kTutorialOver;
  if (!zu::tarn::game::IsTutorialStep(step)) return -1;
  if (step == 2) DisableColliders(1);
  return kRooms[step - 1].min;
}

int GridManager::GetTutorialMax() {
  const int step = _gameModel ? _gameModel->Tutorial() : zu::tarn::game::kTutorialOver;
  return zu::tarn::game::IsTutorialStep(step) ? kRooms[step - 1].max : -1;
}

void GridManager::DisableColliders(int index) {
  const DraggableItemContainer* taught = nullptr;
  if (index >= 0 && static_cast<std::size_t>(index) < _tutorialDraggableItemContainers.size())
    taught = _tutorialDraggableItemContainers[static_cast<std::size_t>(index)].get();
  for (const auto& handle : _draggableItemContainers)
    if (DraggableItemContainer* c = handle.get()) c->ActivateCollider(c == taught);
}

void GridManager::ActivateAllColliders() {
  for (const auto& handle : _draggableItemContainers)
    if (DraggableItemContainer* c = handle.get()) c->ActivateCollider(true);
}

GridManager::TutorialFocus GridManager::TutorialPointer() const {
  const int step = _gameModel ? _gameModel->Tutorial() : zu::tarn::game::kTutorialOver;
  if (!zu::tarn::game::IsTutorialStep(step) || !touchEnabled() || _isLevelEnd) return {};
  const engine::Handle<engine::GameObject>* banners[] = {&_firstTutorialBG, &_secondTutorialBG, &_thirdTutorialBG,
                                                         &_fourthTutorialBG};
  const engine::GameObject* banner = banners[step - 1]->get();
  if (!banner || !banner->activeInHierarchy()) return {};

  TutorialFocus focus{.step = step, .held = static_cast<bool>(_selectedDraggableItemContainer)};
  const int taught = kTaughtOfStep[step - 1];
  if (taught < 0) {
    for (const auto& handle : _draggableItemContainers)
      if (DraggableItemContainer* c = handle.get(); c && c->IsFuze()) {
        focus.piece = c;
        break;
      }
  } else if (static_cast<std::size_t>(taught) < _tutorialDraggableItemContainers.size()) {
    focus.piece = _tutorialDraggableItemContainers[static_cast<std::size_t>(taught)].get();
    if (focus.piece) {
      // The end of the room the piece does not stand on (stood on, while held).
      const Room room = kRooms[step - 1];
      const bool held = _selectedDraggableItemContainer.get() == focus.piece;
      const float x = held ? focus.piece->StartPosition.x : focus.piece->gameObject().position().x;
      const int at = static_cast<int>(engine::RoundHalfEven(x));
      focus.toColumn = at == room.min ? room.max : room.min;
    }
  }
  if (!focus.piece) return {};
  return focus;
}

void GridManager::RefuseUntaughtPiece(const engine::Finger& finger) {
  for (const auto& handle : _draggableItemContainers) {
    const DraggableItemContainer* container = handle.get();
    if (!container) continue;
    for (const auto& item : container->DraggableItems()) {
      const auto* collider = item ? item->gameObject().GetComponent<engine::Collider2D>() : nullptr;
      if (!collider || !collider->OverlapPoint(finger.world)) continue;
      const bool canTake = collider->enabled();
      if (canTake) return;  // taken the ordinary way
      AnswerRefusal(gameObject().world(), _gameModel->Tutorial() == 3 ? "Tap the fuze" : "Slide the lit piece");
      ShakeRefusedPiece(*container);
      return;
    }
  }
}
