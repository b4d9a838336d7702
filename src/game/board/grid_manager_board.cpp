// The board part of GridManager: creation and start-up of the game scene, the
// level build from its file (tiles, containers, goals, moves, tutorial step),
// restart, the camera fit, the tile lookups and the level export.
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/touch/touch_input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/board/board_backdrop.h"
#include "game/board/board_buttons.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/entry_band.h"
#include "game/board/grid_manager.h"
#include "game/board/layout_settings.h"
#include "game/board/level_export.h"
#include "game/board/tile.h"
#include "game/board/tile_prefab.h"
#include "game/boosters/booster_bar.h"
#include "game/state/game_model.h"
#include "game/turn/turn_driver.h"
#include "game/ui/bind_click.h"
#include "game/ui/haptic_manager.h"
#include "game/ui/home_screen_manager.h"
#include "game/ui/ui_manager.h"

namespace {

using zu::tarn::game::kTutorialOver;
constexpr int kTweenCapacity = 10000;
constexpr int kSequenceCapacity = 10000;
constexpr int kTargetFrameRate = 60;

}  // namespace

// Both helpers receive a reference to a manager that is still being constructed. Members are built
// in declaration order, so fields declared after _turns, such as _holdingFingerId, are not
// initialised yet when TurnDriver's constructor runs.
GridManager::GridManager()
    : _turns(std::make_unique<TurnDriver>(*this)), _boosterBar(std::make_unique<BoosterBar>(*this)) {}
// Defaulted here because the header only forward-declares TurnDriver and BoosterBar, and
// unique_ptr needs the complete types to delete them.
GridManager::~GridManager() = default;

void GridManager::Awake() {
  const engine::Services& runtime = services();
  _gameModel = std::make_shared<zu::tarn::game::GameModel>(runtime);
  _hapticManager = std::make_shared<HapticManager>(*runtime.haptics);
  if (UIManager* ui = _uiManager.get()) {
    ui->Inject(_hapticManager);
    ui->Inject(_gameModel);
    ui->UpdateTotalMoneyText();
  }
  if (HomeScreenManager* home = _homeScreenManager.get()) home->Inject(_gameModel);
  runtime.tweens->SetCapacity(kTweenCapacity, kSequenceCapacity);
  runtime.time->targetFrameRate = kTargetFrameRate;
  engine::Log::SetEnabled(false);
  // A tutorial left half way is not resumed.
  if (_gameModel->Tutorial() != 0) _gameModel->SetTutorial(kTutorialOver);
}

// The templates must be loaded before CreateLevel: the level file is checked against them, and
// GetLevelItem builds no containers while _wrapperContainerItem is null.
void GridManager::Start() {
  _wrapperContainerItem = LoadWrapperContainerItem(*services().resources);
  BindBoardButtons(*this);
  _boosterBar->AnswerRefusals();
  if (UIManager* ui = _uiManager.get())
    ui->_captions.ShowPrices(
        {.booster = _boosterPrice, .lightning = _thunderPrice, .playOn = _playOnPrice, .extraMoves = _extraMoveCount});
  CreateLevel();
  BindClick(Deneme, this, [](const GridManager& g) { ExportLevel(g); });
  // A level-making aid only.
  if (engine::Button* exportButton = Deneme.get()) exportButton->gameObject().SetActive(_levelMakerMode);
}

// Maps a level number past the last stored level back into 1..total. With 50 levels, 50 stays 50,
// 51 becomes 1, and 100 gives remainder 0 and so becomes 50. A total of zero or less returns the
// level unchanged, which also keeps the modulo from dividing by zero.
int GridManager::GetLevel() const {
  const int level = _gameModel->Level();
  const int total = _gameModel->TotalLevel();
  if (total <= 0 || level <= total) return level;
  const int wrapped = level % total;
  return wrapped == 0 ? total : wrapped;
}

void GridManager::RestartLevel() {
  if (UIManager* ui = _uiManager.get()) {
    ui->CloseAllPanels();
    ui->CloseCheckGoalImages();
  }
  engine::World& world = gameObject().world();
  // Each container is unsubscribed before it is destroyed, so that tearing down the old board is
  // not handled as play.
  for (DraggableItemContainer* container : world.FindObjectsOfType<DraggableItemContainer>(true)) {
    Unsubscribe(container);
    world.Destroy(&container->gameObject());
  }
  // Items are searched for on their own as well, which also catches those that no longer hang
  // under a container.
  for (DraggableItem* item : world.FindObjectsOfType<DraggableItem>(true)) world.Destroy(&item->gameObject());
  // CreateLevel only appends to this list, so handles of the old board would stay in it without
  // the clear.
  _draggableItemContainers.clear();
  if (engine::GameObject* level = _currentLevel.get()) world.Destroy(level);
  _currentLevel.Reset();
  CreateLevel();
}

void GridManager::CreateLevel() {
  // The same manager plays every restart, so the feeding state of the previous board has to be
  // reset here.
  _feedCounter = 0;
  _isUnderTenPercentage = false;
  _isUnderPercentage = false;
  _isLevelEnd = false;
  UIManager* ui = _uiManager.get();
  // The label shows the unwrapped level number, while the file is chosen through GetLevel. With 50
  // stored levels, level 51 is labelled 51 but plays the file of level 1.
  if (ui) ui->UpdateLevelText(_gameModel->Level());
  // Touch comes on once the board is final (OnLevelContainerSetUp).
  _containersToSetUp = 0;
  if (_touchInput) _touchInput->SetEnabled(false);
  _currentLevel.Reset(&gameObject().world().CreateObject("Level"));

  // The file is read once per level start; the build steps below use the record.
  const bool read = _givenLevel ? levelFile.Use(*_givenLevel, Templates())
                                : levelFile.Read(_gameModel->GetLevelFilePath(GetLevel()), Templates());
  if (!read) {
    // Nothing is built; the interface shows a level without goals or moves.
    _turns->Start();
    // Zero bounds make GetTileValue return null for every coordinate, and the empty arrays keep
    // both references non-null. No container is pending in this branch, so touch can come on at
    // once.
    _width = 0;
    _height = 0;
    _tiles = std::make_shared<TileArray>(0, 2);
    _draggableItems = std::make_shared<ItemArray>(0, 2);
    _levelColorIdList.clear();
    if (ui) {
      ui->SetGoals({});
      ui->SetMoveCount(0);
      ui->ClearSoundList();
    }
    SetTouch(true);
    return;
  }

  // The bounds come first because the arrays, the camera fit and the grid are all sized from them.
  GetBounds();
  // _height already includes two rows beyond the file's height, and the arrays get two more. A
  // file height of 10 gives _height 12 and 14 array rows; CreateGrid fills only rows 0 to 11 with
  // tiles.
  _tiles = std::make_shared<TileArray>(_width, _height + 2);
  _draggableItems = std::make_shared<ItemArray>(_width, _height + 2);
  SetCameraPosition();
  SetCameraSize();
  CreateGrid();
  GetGoals();
  GetMoveCount();
  GetGoalColorId();
  CheckBoosterPanels();
  if (ui) ui->ClearSoundList();
  // Only a tutorial value of 0 opens the tutorial; a restart with any other value marks it as
  // over.
  if (_gameModel->Tutorial() != 0)
    _gameModel->SetTutorial(kTutorialOver);
  else
    OpenTutorialBG();
  _turns->Start();
  // A level without containers is final as it is built.
  if (!LevelBuilding()) SetTouch(true);
}

// Counts down one per container and detaches itself from the one that reported. With three
// containers the count goes 3, 2, 1, 0, and only the third call enables touch. A call when the
// count is already 0 returns before the decrement, so it never goes negative.
void GridManager::OnLevelContainerSetUp(DraggableItemContainer* container) {
  if (container) container->OnSetUp.Remove(this, &GridManager::OnLevelContainerSetUp);
  if (_containersToSetUp <= 0 || --_containersToSetUp > 0) return;
  SetTouch(true);
}

void GridManager::GetBounds() {
  const auto& level = levelFile.record();
  _width = level ? level->Width : 0;
  _height = level ? level->Height + 2 : 0;
}

// The board, with its margins, as large as fits between the interface's top
// and bottom rows on this screen, centred there.
void GridManager::SetCameraPosition() {
  // LayoutSettings keeps the fit in static fields. SetCameraSize repeats the same fit, so neither
  // method depends on the other having run first.
  engine::Camera* camera = engine::Camera::main(gameObject().world());
  if (!camera) return;
  LayoutSettings::FitToScreen(_height, _width, *camera, _padding);
  camera->gameObject().SetPosition({LayoutSettings::CameraPosition.x, LayoutSettings::CameraPosition.y, -1});
}

void GridManager::SetCameraSize() {
  engine::Camera* camera = engine::Camera::main(gameObject().world());
  if (!camera) return;
  LayoutSettings::FitToScreen(_height, _width, *camera, _padding);
  camera->orthographicSize = LayoutSettings::OrthographicSize;
}

void GridManager::CreateGrid() {
  engine::World& world = gameObject().world();
  const engine::Prefab prefab = _tilePrefab ? _tilePrefab : MakeTilePrefab();
  for (int c = 0; c < _width; ++c) {
    for (int r = 0; r < _height; ++r) {
      engine::GameObject& object =
          world.Instantiate(prefab, _currentLevel.get(), {static_cast<float>(c), static_cast<float>(r), 0});
      object.SetName("Tile(" + std::to_string(c) + "," + std::to_string(r) + ")");
      // A prefab that already carries a Tile keeps it; otherwise one is added, so every slot
      // filled here has a tile.
      Tile* tile = object.GetComponent<Tile>();
      if (!tile) tile = &object.AddComponent<Tile>();
      _tiles->Set(c, r, tile);
      tile->X = c;
      tile->Y = r;
    }
  }
  if (engine::GameObject* level = _currentLevel.get()) _entryBand = &BuildBoardBackdrop(*level, _width, _height);
  GetLevelItem();
}

void GridManager::GetLevelItem() {
  const auto& level = levelFile.record();
  if (!level || !level->LevelDataList || !_wrapperContainerItem) return;
  const auto& templates = _wrapperContainerItem->DraggableItemContainers;
  for (const auto& entry : *level->LevelDataList) {
    // The level was checked before the build: every PrefabID names a template.
    if (entry.PrefabID < 0 || static_cast<std::size_t>(entry.PrefabID) >= templates.size()) continue;
    const ContainerTemplate& t = templates[static_cast<std::size_t>(entry.PrefabID)];
    DraggableItemContainer& container = InstantiateContainer(
        gameObject().world(), t, entry.PrefabID, _currentLevel.get(),
        {static_cast<float>(entry.PositionX), static_cast<float>(entry.PositionY), 0}, {_tiles, _draggableItems});
    // The level's colours replace the template's ids by position. Template ids {1, 1, 1} with
    // level colours {4, 2} become {4, 2, 1}: missing entries keep the template's id and surplus
    // ones are ignored.
    if (entry.ColorID) {
      auto& ids = container.DraggableItemsIds();
      for (std::size_t k = 0; k < entry.ColorID->size() && k < ids.size(); ++k) ids[k] = (*entry.ColorID)[k];
    }
    _draggableItemContainers.emplace_back(&container);
    Subscribe(&container, true);
    container.OnSetUp.Add(this, &GridManager::OnLevelContainerSetUp);
    // Counted only for containers that were built and subscribed. Counting a skipped entry would
    // leave the countdown above zero and touch switched off.
    ++_containersToSetUp;
  }
}

void GridManager::GetGoals() {
  const auto& level = levelFile.record();
  if (UIManager* ui = _uiManager.get())
    ui->SetGoals(level && level->TargetColorsCount ? *level->TargetColorsCount : std::vector<int>{});
}

void GridManager::GetMoveCount() {
  const auto& level = levelFile.record();
  if (UIManager* ui = _uiManager.get()) ui->SetMoveCount(level ? level->MoveCount : 0);
}

// A goal's index is its colour id, and colours with a zero count are left out: goals {0, 5, 0, 3}
// give the ids {1, 3}.
void GridManager::GetGoalColorId() {
  _levelColorIdList.clear();
  const auto& level = levelFile.record();
  if (!level || !level->TargetColorsCount) return;
  const auto& goals = *level->TargetColorsCount;
  for (std::size_t i = 0; i < goals.size(); ++i)
    if (goals[i] != 0) _levelColorIdList.push_back(static_cast<int>(i));
}

Tile* GridManager::GetTileValue(int posX, int posY) const {
  // The limit is _height, not the array's size, so the two extra array rows also return null.
  if (posX < 0 || posY < 0 || posX >= _width || posY >= _height || !_tiles) return nullptr;
  return _tiles->Get(posX, posY).get();
}

void GridManager::SetTileValue(int posX, int posY, bool isDirty) {
  // Empty slots, such as those in the rows without tiles, are skipped.
  if (Tile* tile = _tiles ? _tiles->Get(posX, posY).get() : nullptr) tile->IsDirty = isDirty;
}

bool GridManager::touchEnabled() const { return _touchInput && _touchInput->enabled(); }
