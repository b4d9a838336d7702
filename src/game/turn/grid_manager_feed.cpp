// Feeding the board: which template enters, in which column and with which
// colours; how full the board is; and the loss when an item is left in the
// top row once the board has settled.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/board/board_snapshot.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/tile.h"
#include "game/framework/extensions/list_extensions.h"
#include "game/state/game_model.h"
#include "game/state/level_names.h"
#include "game/ui/play_feedback.h"
#include "game/ui/ui_manager.h"

namespace {

constexpr int kRepicks = 21;  // further picks while the choice is a recent one

int RandomRange(int minInclusive, int maxExclusive) {
  return engine::Runtime::Current().random().Range(minInclusive, maxExclusive);
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A uniform pick that avoids the recent choices while it can.
int PickAvoiding(const std::vector<int>& candidates, const std::vector<int>& recent) {
  int choice = candidates[static_cast<std::size_t>(RandomRange(0, static_cast<int>(candidates.size())))];
  for (int i = 0; i < kRepicks && Contains(recent, choice); ++i)
    choice = candidates[static_cast<std::size_t>(RandomRange(0, static_cast<int>(candidates.size())))];
  return choice;
}

// The feedable templates of a width (no fuze templates).
std::vector<int> TemplatesOfWidth(const WrapperContainerItem* table, int width) {
  std::vector<int> candidates;
  if (!table) return candidates;
  const auto& templates = table->DraggableItemContainers;
  for (std::size_t i = 0; i < templates.size(); ++i)
    if (templates[i].Width == width && !templates[i].IsFuze) candidates.push_back(static_cast<int>(i));
  return candidates;
}

// Whether every cell the shape would take with its origin at (x, y) is on
// the board and free: neither a tile marked taken nor an item registered.
bool BoardTakes(const GridManager& grid, const ContainerTemplate& shape, int x, int y) {
  const ItemArray* items = grid.DraggableItems().get();
  for (const ContainerItemTemplate& cell : shape.Items) {
    const int c = x + cell.X, r = y + cell.Y;
    if (c < 0 || c >= grid.width() || r < 0 || r >= grid.height()) return false;
    const Tile* tile = grid.GetTileValue(c, r);
    if ((tile && tile->IsDirty) || (items && items->Get(c, r))) return false;
  }
  return true;
}

// Keeps the last `keep` template choices.
void Remember(std::vector<int>& recent, int choice, int keep) {
  recent.push_back(choice);
  if (static_cast<int>(recent.size()) > keep) recent.erase(recent.begin());
}

}  // namespace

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
  if (CheckBoardFullness() > 25 || !_isUnderPercentage) return;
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
  const int p = entry[0];
  const int t = entry[1];
  if (t < 0 || t >= static_cast<int>(templates.size())) {
    engine::Log::Error("CreateRandomContainer: template " + std::to_string(t) + " does not exist; nothing is fed");
    return nullptr;
  }
  const ContainerTemplate& shape = templates[static_cast<std::size_t>(t)];
  const int w = shape.Width;
  const int h = shape.Height;
  const int x = p + w - 1 > _width - 1 ? _width - w : p;
  // The origin is the top row; a two-row shape's lower row is the other entry row.
  const int y = h == 1 ? _height - 1 : _height + h - 3;
  // A fed piece never registers over another one (which would then block
  // nothing): a board that cannot take it is a full board.
  if (!BoardTakes(*this, shape, x, y)) {
    engine::Log::Info("CreateRandomContainer: the entry rows cannot take template " + std::to_string(t));
    if (!_isLevelEnd) LoseOnFullBoard(false);
    return nullptr;
  }

  DraggableItemContainer& container = InstantiateContainer(gameObject().world(), shape, t, _currentLevel.get(),
                                                           {static_cast<float>(x), static_cast<float>(y), 0});
  Subscribe(&container, true);
  _draggableItemContainers.emplace_back(&container);
  GetTotalColorCountOnBoard(static_cast<int>(container.DraggableItems().size()));
  std::vector<int>& ids = container.DraggableItemsIds();
  for (std::size_t k = 0; k < ids.size() && k < NewColorIds.size(); ++k) ids[k] = NewColorIds[k];
  return &container;
}

std::vector<int> GridManager::CheckBoardHeights(int tapWidth) {
  // Per column: the free cells above its highest occupied tile, and how many
  // of its tiles are occupied.
  std::vector<int> heightList(static_cast<std::size_t>(std::max(_width, 0)), 0);
  std::vector<int> counterArray(heightList.size(), 0);
  for (int c = 0; c < _width; ++c) {
    int highest = -1;
    for (int r = 0; r < _height; ++r) {
      const Tile* tile = GetTileValue(c, r);
      if (!tile || !tile->IsDirty) continue;
      highest = r;
      ++counterArray[static_cast<std::size_t>(c)];
    }
    heightList[static_cast<std::size_t>(c)] = _height - 1 - highest;
  }
  return CheckBoardWidths(heightList, counterArray, tapWidth);
}

std::vector<int> GridManager::CheckBoardWidths(const std::vector<int>& heightList, const std::vector<int>& counterArray,
                                               int tapWidth) {
  // A column takes part when its top tile is free and it holds an item.
  auto takesPart = [&](int c) {
    const auto i = static_cast<std::size_t>(c);
    return i < heightList.size() && heightList[i] > 0 && counterArray[i] > 0;
  };
  const int r = RandomRange(0, _width);
  bool all = true;
  for (int c = 0; c <= r && all; ++c) all = takesPart(c);
  const int p = all ? r : 0;

  int t = 0;
  if (tapWidth != 0)
    t = GetWidthContainer(GetRandomNumber());
  else
    t = GetContainer(r <= 2 ? r : GetRandomNumber());
  return {p, t};
}

int GridManager::GetWidthContainer(int width) {
  const std::vector<int> candidates = TemplatesOfWidth(_wrapperContainerItem.get(), width);
  if (candidates.empty()) {
    engine::Log::Error("GetWidthContainer: no template of width " + std::to_string(width) + "; template 0 is used");
    return 0;
  }
  const int choice = PickAvoiding(candidates, _feederContainerIdList);
  Remember(_feederContainerIdList, choice, _maxFeederContainerCount);
  engine::Log::Info("widthCount: " + std::to_string(choice));
  return choice;
}

int GridManager::GetContainer(int widthCount) {
  const int d = RandomRange(0, 100);
  // The width list for the class and the draw: 61 % / 20 % / 19 %.
  int listWidth = 0;
  const int band = d <= 60 ? 0 : (d <= 80 ? 1 : 2);
  switch (widthCount) {
    case 1:
      listWidth = 1;
      break;
    case 2:
      listWidth = band == 0 ? 1 : 2;
      break;
    case 3:
      listWidth = band == 0 ? 1 : (band == 1 ? 2 : 3);
      break;
    case 4:
      listWidth = band == 0 ? 3 : 4;
      break;
    case 5:
      listWidth = band == 0 ? 3 : (band == 1 ? 4 : 5);
      break;
    default:
      break;
  }

  int choice = widthCount;  // no list: the class itself is the template index
  if (listWidth != 0) {
    const std::vector<int> candidates = TemplatesOfWidth(_wrapperContainerItem.get(), listWidth);
    if (candidates.empty()) {
      engine::Log::Error("GetContainer: no template of width " + std::to_string(listWidth) + "; template 0 is used");
      return 0;
    }
    choice = PickAvoiding(candidates, _feederContainerIdList);
  }
  Remember(_feederContainerIdList, choice, _maxFeederContainerCount);
  engine::Log::Info("widthCount: " + std::to_string(choice));
  return choice;
}

int GridManager::GetRandomNumber() {
  int number = 0;
  do {
    number = RandomRange(3, 6);
  } while (Contains(_randomList, number));
  _randomList.push_back(number);
  if (_randomList.size() == 3) _randomList.clear();
  return number;
}

void GridManager::GetTotalColorCountOnBoard(int itemCounter) {
  using zu::tarn::framework::extensions::ListExtensions;
  NewColorIds.clear();
  std::vector<int> candidates = _levelColorIdList;
  if (candidates.empty()) {
    engine::Log::Error(
        "GetTotalColorCountOnBoard: the level has no goal colour; fed items keep their template colours");
    return;
  }
  for (int i = 0; i < itemCounter; ++i) {
    ListExtensions::Shuffle(candidates);
    const int colour = candidates.front();
    NewColorIds.push_back(colour);
    if (std::count(NewColorIds.begin(), NewColorIds.end(), colour) <= 2) continue;
    // A third item of one colour: drop its first one, and take that colour
    // out of the choice for the rest of this container.
    NewColorIds.erase(std::find(NewColorIds.begin(), NewColorIds.end(), colour));
    std::erase(candidates, colour);
    if (candidates.empty()) {
      // A level with one goal colour has no other to give; the item keeps it.
      NewColorIds.push_back(colour);
      candidates.push_back(colour);
      continue;
    }
    ListExtensions::Shuffle(candidates);
    NewColorIds.push_back(candidates.front());
  }
}
