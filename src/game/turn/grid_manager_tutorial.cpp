// The first level's tutorial: which containers can be taken in each step and
// the fixed room of the taught container. The drag input advances the steps.
#include "engine/core/log.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/framework/extensions/shown.h"
#include "game/state/game_model.h"

namespace {

// The taught containers: entries 0, 7 and 5 of the first level's list.
constexpr std::size_t kTaught[] = {0, 7, 5};
constexpr std::size_t kTutorialContainerCount = 8;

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
  DisableColliders(0);
  _gameModel->SetTutorial(1);
  zu::tarn::framework::extensions::SetShown(_firstTutorialBG, true);
}

void GridManager::GetTutorialItems() {
  for (std::size_t index : kTaught)
    if (index < _draggableItemContainers.size())
      _tutorialDraggableItemContainers.push_back(_draggableItemContainers[index]);
}

int GridManager::GetTutorialMin() {
  switch (_gameModel ? _gameModel->Tutorial() : zu::tarn::game::kTutorialOver) {
    case 1:
      return 1;
    case 2:
      DisableColliders(1);
      return 2;
    case 3:
      return 3;
    case 4:
      return 6;
    default:
      return -1;
  }
}

int GridManager::GetTutorialMax() {
  switch (_gameModel ? _gameModel->Tutorial() : zu::tarn::game::kTutorialOver) {
    case 1:
      return 2;
    case 2:
      return 3;
    case 3:
      return 3;
    case 4:
      return 7;
    default:
      return -1;
  }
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
