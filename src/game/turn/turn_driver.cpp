// The board's side of the board model: the level's setup handed to it, and
// every player's action asked of it and played back (board_playback.h).
#include "game/turn/turn_driver.h"

#include "engine/core/random.h"
#include "engine/prefs/preferences.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/boosters/booster_keys.h"
#include "game/state/game_model.h"
#include "game/turn/turn_playback.h"

using board_rules::TurnEvent;

board_rules::GameSetup TurnDriver::Setup() const {
  board_rules::GameSetup setup;
  if (const auto& record = board_.levelFile.record()) setup.level = *record;
  setup.templates = board_.Templates();
  setup.fuzePrefabs = board_._fuzePrefabs;
  setup.storedLevel = board_.gameModel().Level();
  setup.coins = board_.gameModel().TotalMoney();
  setup.boosterUsed = BoostersUsed();
  setup.boosterPrice = board_._boosterPrice;
  setup.lightningPrice = board_._thunderPrice;
  setup.playOnPrice = board_._playOnPrice;
  setup.extraMoves = board_._extraMoveCount;
  setup.topKeptRow = board_._explodeRowsCount;
  setup.tutorial = board_.gameModel().Tutorial() < zu::tarn::game::kTutorialOver;
  return setup;
}

void TurnDriver::Start() {
  playback_.Stop();
  if (board_.levelFile.record()) playback_.Start(Setup(), *board_.services().random);
}

std::array<bool, 3> TurnDriver::BoostersUsed() const {
  const char* keys[] = {boosters::kUseHammer, boosters::kUseShuffle, boosters::kUseThunder};
  const engine::Preferences& prefs = *board_.services().prefs;
  std::array<bool, 3> used{};
  for (std::size_t i = 0; i < used.size(); ++i) used[i] = prefs.GetInt(keys[i]) == 1;
  return used;
}

board_rules::ModelGame* TurnDriver::Ask() {
  board_rules::ModelGame* model = playback_.model();
  if (!model) return nullptr;
  // The balance may have changed between moves (a reward, a purchase), the
  // game's generator is the scene's, and the tutorial ends in the middle of
  // its level.
  const zu::tarn::game::GameModel& game = board_.gameModel();
  model->SetCoins(game.TotalMoney());
  model->SetRandom(*board_.services().random);
  model->SetBoostersUsed(BoostersUsed());
  model->SetTutorial(game.Tutorial() < zu::tarn::game::kTutorialOver, game.Tutorial());
  return model;
}

int TurnDriver::IndexOf(const DraggableItemContainer* container) const {
  const board_rules::ModelGame* model = playback_.model();
  return container && model ? model->IndexOf(container->modelId) : -1;
}

bool TurnDriver::Play(bool played) {
  const board_rules::ModelGame* model = playback_.model();
  if (!played || !model) return false;
  // The game's generator goes on from the model's decisions.
  *board_.services().random = model->random();
  engine::GameObject* level = board_.currentLevel();
  if (!level) return false;
  // Bound to the level: a restart drops what is left of the turn.
  PlayBack(model->log(), *level, [board = engine::Handle<GridManager>(&board_)](std::span<const TurnEvent> events) {
    if (GridManager* g = board.get()) g->turns().playback().PlayFrame(events);
  });
  return true;
}
