// Feeding the board and how full it is. The model feeds (which template
// enters, in which column, with which colours) and decides the full and the
// locked board; these are the board's entry points to it, the queries the
// rules answer on what the board shows, and the board-full loss as shown.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/analytics.h"
#include "game/board/board_feed.h"
#include "game/board/board_snapshot.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/tile.h"
#include "game/state/game_model.h"
#include "game/state/level_names.h"
#include "game/turn/board_playback.h"
#include "game/turn/turn_driver.h"
#include "game/ui/play_feedback.h"
#include "game/ui/ui_manager.h"

namespace {

// Both lists have the same type, so swapping them would compile without complaint: recent
// templates go first, recent width classes second.
board_rules::FeedMemory MemoryOf(std::vector<int>& recentTemplates, std::vector<int>& recentClasses) {
  return {recentTemplates, recentClasses};
}

// Gives Templates something to refer to when no wrapper is set. It has to outlive the call,
// because Templates returns a reference.
const WrapperContainerItem kNoTemplates;

// The board as the rules see it now.
BoardSnapshot Snapshot(const GridManager& board) {
  return ReadBoard(board.width(), board.height(), board.Tiles().get(), board.DraggableItems().get(),
                   board.draggableItemContainers());
}

}  // namespace

const WrapperContainerItem& GridManager::Templates() const {
  return _wrapperContainerItem ? *_wrapperContainerItem : kNoTemplates;
}

float GridManager::CheckBoardFullness() const {
  const float percent = board_rules::Fullness(Snapshot(*this).model);
  engine::Log::Info("percent: " + std::to_string(percent));
  return percent;
}

void GridManager::ControlBoardFullness() {
  // The model's pass ends with the top row's check.
  MoveAndSeparate();
}

void GridManager::LoseOnFullBoard(bool locked) {
  PlayFeedback(_hapticManager.get(), _soundManager.get(), engine::HapticPreset::Failure, SoundTypes::Fail);
  _isLevelEnd = true;
  UIManager* ui = _uiManager.get();
  const int level = _gameModel ? _gameModel->Level() : 0;
  services().analytics->DesignEvent(zu::tarn::game::LevelEventId("Fail:Grid:GoalLeft:", level),
                                    ui ? ui->GetTotalGoal() : 0);
  if (ui) ui->OpenBoardFullPanel(locked);
}

void GridManager::ThrowFeederContainer(int tapWidth) { CreateRandomContainer(tapWidth); }

// Any width but 0 asks for a wide piece; the model draws its width.
void GridManager::ControlEmptyBoard() { CreateRandomContainer(1); }

void GridManager::ControlUnderTenPercentage() { CreateRandomContainer(1); }

void GridManager::FeedTheBoard() { CreateRandomContainer(0); }

DraggableItemContainer* GridManager::CreateRandomContainer(int tapWidth) {
  // The model feeds the piece (template, column, colours) and runs the pass
  // after it; the board shows it.
  if (_isLevelEnd) return nullptr;
  SetTouch(false);
  board_rules::ModelGame* model = _turns->Ask();
  if (!_turns->Play(model && model->Feed(tapWidth != 0))) {
    SetTouch(true);
    return nullptr;
  }
  for (const board_rules::TurnEvent& e : model->log())
    if (e.kind == board_rules::TurnEventKind::Fed) return _turns->playback().PieceView(e.piece);
  return nullptr;
}

std::vector<int> GridManager::CheckBoardHeights(int tapWidth) {
  const board_rules::ColumnFill columns = board_rules::ColumnsOf(Snapshot(*this).model);
  return CheckBoardWidths(columns.freeAbove, columns.taken, tapWidth);
}

std::vector<int> GridManager::CheckBoardWidths(const std::vector<int>& heightList, const std::vector<int>& counterArray,
                                               int tapWidth) {
  board_rules::FeedMemory memory = MemoryOf(_feederContainerIdList, _randomList);
  const board_rules::FeedChoice choice =
      board_rules::ChooseFeed({heightList, counterArray}, Templates(), memory, tapWidth, *services().random);
  return {choice.column, choice.templateId};
}

int GridManager::GetWidthContainer(int width) {
  board_rules::FeedMemory memory = MemoryOf(_feederContainerIdList, _randomList);
  return board_rules::TemplateOfWidth(Templates(), memory, width, *services().random);
}

int GridManager::GetContainer(int widthCount) {
  board_rules::FeedMemory memory = MemoryOf(_feederContainerIdList, _randomList);
  return board_rules::TemplateOfClass(Templates(), memory, widthCount, *services().random);
}

int GridManager::GetRandomNumber() {
  board_rules::FeedMemory memory = MemoryOf(_feederContainerIdList, _randomList);
  return board_rules::NextWidthClass(memory, *services().random);
}

void GridManager::GetTotalColorCountOnBoard(int itemCounter) {
  if (_levelColorIdList.empty())
    engine::Log::Error(
        "GetTotalColorCountOnBoard: the level has no goal colour; fed items keep their template colours");
  NewColorIds = board_rules::FeedColours(_levelColorIdList, itemCounter, *services().random);
}
