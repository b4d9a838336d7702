// Feeding the board: which template enters, in which column and with which
// colours; how full the board is; and the loss when an item is left in the
// top row once the board has settled.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/board/board_feed.h"
#include "game/board/board_snapshot.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/tile.h"
#include "game/state/game_model.h"
#include "game/state/level_names.h"
#include "game/ui/play_feedback.h"
#include "game/ui/ui_manager.h"

namespace {

board_rules::FeedMemory MemoryOf(std::vector<int>& recentTemplates, std::vector<int>& recentClasses) {
  return {recentTemplates, recentClasses};
}

engine::Random& Draws() { return engine::Runtime::Current().random(); }

const WrapperContainerItem kNoTemplates;

}  // namespace

const WrapperContainerItem& GridManager::Templates() const {
  return _wrapperContainerItem ? *_wrapperContainerItem : kNoTemplates;
}

BoardSnapshot GridManager::Snapshot() const {
  return ReadBoard(_width, _height, _tiles.get(), _draggableItems.get(), _draggableItemContainers);
}

float GridManager::CheckBoardFullness() const {
  const float percent = board_rules::Fullness(Snapshot().model);
  engine::Log::Info("percent: " + std::to_string(percent));
  return percent;
}

void GridManager::ControlBoardFullness() {
  if (!board_rules::TopRowTaken(Snapshot().model) || _isLevelEnd) return;
  LoseOnFullBoard(false);
}

void GridManager::LoseOnFullBoard(bool locked) {
  PlayFeedback(_hapticManager.get(), _soundManager.get(), engine::HapticPreset::Failure, SoundTypes::Fail);
  _isLevelEnd = true;
  UIManager* ui = _uiManager.get();
  const int level = _gameModel ? _gameModel->Level() : 0;
  engine::Runtime::Current().analytics().DesignEvent(zu::tarn::game::LevelEventId("Fail:Grid:GoalLeft:", level),
                                                     ui ? ui->GetTotalGoal() : 0);
  if (ui) ui->OpenBoardFullPanel(locked);
}

bool GridManager::IsBoardLocked() { return board_rules::IsLocked(Snapshot().model); }

void GridManager::ControlLockedBoard() {
  if (_isLevelEnd || !_gameModel || _gameModel->Tutorial() < zu::tarn::game::kTutorialOver) return;
  const UIManager* ui = _uiManager.get();
  // Out of moves is the moves-out loss; a locked board with a usable booster
  // is the player's to rescue.
  if (!ui || ui->MoveCounter() <= 0 || CanUseABooster() || !IsBoardLocked()) return;
  LoseOnFullBoard(true);
}

void GridManager::ThrowFeederContainer(int tapWidth) { CreateRandomContainer(tapWidth); }

void GridManager::ControlEmptyBoard() {
  if (CheckBoardFullness() > board_rules::kThinlyFilledPercent || !_isUnderPercentage) return;
  _isUnderPercentage = false;
  CreateRandomContainer(GetRandomNumber());
}

void GridManager::ControlUnderTenPercentage() { CreateRandomContainer(GetRandomNumber()); }

void GridManager::FeedTheBoard() { CreateRandomContainer(0); }

DraggableItemContainer* GridManager::CreateRandomContainer(int tapWidth) {
  UIManager* ui = _uiManager.get();
  if (!ui || ui->MoveCounter() <= 0) return nullptr;
  if (!_wrapperContainerItem || _wrapperContainerItem->DraggableItemContainers.empty()) {
    engine::Log::Error("CreateRandomContainer: no container templates are loaded; nothing is fed");
    return nullptr;
  }
  _instantiateCounter = 0;

  const std::vector<int> entry = CheckBoardHeights(tapWidth);
  const auto& templates = _wrapperContainerItem->DraggableItemContainers;
  const int t = entry[1];
  if (t < 0 || t >= static_cast<int>(templates.size())) {
    engine::Log::Error("CreateRandomContainer: template " + std::to_string(t) + " does not exist; nothing is fed");
    return nullptr;
  }
  const ContainerTemplate& shape = templates[static_cast<std::size_t>(t)];
  const BoardSnapshot board = Snapshot();
  const board_rules::EntrySpot at = board_rules::EntryOf(board.model, shape, entry[0]);
  // A fed piece never registers over another one (which would then block
  // nothing): a board that cannot take it is a full board.
  if (!board_rules::EntryTakes(board.model, shape, at)) {
    engine::Log::Info("CreateRandomContainer: the entry rows cannot take template " + std::to_string(t));
    if (!_isLevelEnd) LoseOnFullBoard(false);
    return nullptr;
  }

  DraggableItemContainer& container =
      InstantiateContainer(gameObject().world(), shape, t, _currentLevel.get(),
                           {static_cast<float>(at.column), static_cast<float>(at.row), 0}, {_tiles, _draggableItems});
  Subscribe(&container, true);
  _draggableItemContainers.emplace_back(&container);
  GetTotalColorCountOnBoard(static_cast<int>(container.DraggableItems().size()));
  std::vector<int>& ids = container.DraggableItemsIds();
  for (std::size_t k = 0; k < ids.size() && k < NewColorIds.size(); ++k) ids[k] = NewColorIds[k];
  return &container;
}

std::vector<int> GridManager::CheckBoardHeights(int tapWidth) {
  const board_rules::ColumnFill columns = board_rules::ColumnsOf(Snapshot().model);
  return CheckBoardWidths(columns.freeAbove, columns.taken, tapWidth);
}

std::vector<int> GridManager::CheckBoardWidths(const std::vector<int>& heightList, const std::vector<int>& counterArray,
                                               int tapWidth) {
  board_rules::FeedMemory memory = MemoryOf(_feederContainerIdList, _randomList);
  const board_rules::FeedChoice choice =
      board_rules::ChooseFeed({heightList, counterArray}, Templates(), memory, tapWidth, Draws());
  return {choice.column, choice.templateId};
}

int GridManager::GetWidthContainer(int width) {
  board_rules::FeedMemory memory = MemoryOf(_feederContainerIdList, _randomList);
  return board_rules::TemplateOfWidth(Templates(), memory, width, Draws());
}

int GridManager::GetContainer(int widthCount) {
  board_rules::FeedMemory memory = MemoryOf(_feederContainerIdList, _randomList);
  return board_rules::TemplateOfClass(Templates(), memory, widthCount, Draws());
}

int GridManager::GetRandomNumber() {
  board_rules::FeedMemory memory = MemoryOf(_feederContainerIdList, _randomList);
  return board_rules::NextWidthClass(memory, Draws());
}

void GridManager::GetTotalColorCountOnBoard(int itemCounter) {
  if (_levelColorIdList.empty())
    engine::Log::Error(
        "GetTotalColorCountOnBoard: the level has no goal colour; fed items keep their template colours");
  NewColorIds = board_rules::FeedColours(_levelColorIdList, itemCounter, Draws());
}
