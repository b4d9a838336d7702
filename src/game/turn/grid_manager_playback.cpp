// The board's side of the board model: the level's setup handed to it, and
// every player's action asked of it and played back (board_playback.h).
#include "engine/prefs/preferences.h"
#include "engine/runtime/runtime.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/boosters/booster_keys.h"
#include "game/state/game_model.h"
#include "game/turn/board_playback.h"
#include "game/turn/turn_playback.h"

using board_rules::TurnEvent;

board_rules::GameSetup GridManager::ModelSetup() const {
  board_rules::GameSetup setup;
  if (_levelData) setup.level = *_levelData;
  setup.templates = Templates();
  setup.fuzePrefabs = _fuzePrefabs;
  setup.storedLevel = _gameModel->Level();
  setup.coins = _gameModel->TotalMoney();
  setup.boosterUsed = BoostersUsed();
  setup.boosterPrice = _boosterPrice;
  setup.lightningPrice = _thunderPrice;
  setup.playOnPrice = _playOnPrice;
  setup.extraMoves = _extraMoveCount;
  setup.topKeptRow = _explodeRowsCount;
  setup.tutorial = _gameModel->Tutorial() < zu::tarn::game::kTutorialOver;
  return setup;
}

void GridManager::StartModel() {
  _playback->Stop();
  if (_levelData) _playback->Start(ModelSetup(), engine::Runtime::Current().random());
}

const board_rules::ModelGame* GridManager::model() const { return _playback->model(); }

std::array<bool, 3> GridManager::BoostersUsed() const {
  const char* keys[] = {boosters::kUseHammer, boosters::kUseShuffle, boosters::kUseThunder};
  std::array<bool, 3> used{};
  for (std::size_t i = 0; i < used.size(); ++i) used[i] = engine::Runtime::Current().prefs().GetInt(keys[i]) == 1;
  return used;
}

board_rules::ModelGame* GridManager::Model() {
  board_rules::ModelGame* model = _playback->model();
  if (!model) return nullptr;
  // The balance may have changed between moves (a reward, a purchase), the
  // game's generator is the scene's, and the tutorial ends in the middle of
  // its level.
  model->SetCoins(_gameModel->TotalMoney());
  model->SetRandom(engine::Runtime::Current().random());
  model->SetBoostersUsed(BoostersUsed());
  model->SetTutorial(_gameModel->Tutorial() < zu::tarn::game::kTutorialOver, _gameModel->Tutorial());
  return model;
}

int GridManager::ModelIndexOf(const DraggableItemContainer* container) const {
  const board_rules::ModelGame* model = _playback->model();
  return container && model ? model->IndexOf(container->modelId) : -1;
}

bool GridManager::PlayMove(bool played) {
  const board_rules::ModelGame* model = _playback->model();
  if (!played || !model) return false;
  // The game's generator goes on from the model's decisions.
  engine::Runtime::Current().random() = model->random();
  engine::GameObject* level = _currentLevel.get();
  if (!level) return false;
  // Bound to the level: a restart drops what is left of the turn.
  PlayBack(model->log(), *level, [board = engine::Handle<GridManager>(this)](std::span<const TurnEvent> events) {
    if (GridManager* g = board.get()) g->_playback->PlayFrame(events);
  });
  return true;
}
