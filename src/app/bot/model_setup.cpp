#include "app/bot/model_setup.h"

#include <numeric>

#include "engine/core/game_object.h"
#include "game/board/draggable_item.h"
#include "game/board/grid_manager.h"
#include "game/board/level_file_check.h"
#include "game/boosters/booster_keys.h"
#include "game/state/game_model.h"
#include "game/turn/effect_draws.h"
#include "game/ui/ui_manager.h"

namespace blockfuze::app::bot {

board_rules::GameSetup ModelSetupOf(const GridManager& board, engine::Runtime& runtime) {
  board_rules::GameSetup setup;
  const auto templates = LoadWrapperContainerItem();
  setup.templates = *templates;
  const std::string path = board.gameModel().GetLevelFilePath(board.GetLevel());
  if (!CheckLevelFile(path, *templates, &setup.level).empty()) setup.level = {};
  setup.fuzePrefabs = board._fuzePrefabs;
  setup.storedLevel = board.gameModel().Level();
  setup.coins = board.gameModel().TotalMoney();
  const char* keys[] = {boosters::kUseHammer, boosters::kUseShuffle, boosters::kUseThunder};
  for (std::size_t i = 0; i < 3; ++i) setup.boosterUsed[i] = runtime.prefs().GetInt(keys[i]) == 1;
  setup.boosterPrice = board._boosterPrice;
  setup.lightningPrice = board._thunderPrice;
  setup.playOnPrice = board._playOnPrice;
  setup.extraMoves = board._extraMoveCount;
  setup.topKeptRow = board._explodeRowsCount;
  setup.draws = GameEffectDraws();
  return setup;
}

bool SceneWon(const UIManager& ui) {
  // Not the goals: clears already under way when the moves ran out still
  // count, after the level was lost.
  const engine::GameObject* panel = ui._successPanel.get();
  return panel && panel->activeInHierarchy();
}

std::string Disagreement(const GridManager& board, const UIManager& ui, const board_rules::ModelGame& model) {
  if (board.IsLevelEnd() != model.ended())
    return std::string("the level ") + (board.IsLevelEnd() ? "ended in the scene" : "ended in the model") +
           " only (model outcome " + std::to_string(static_cast<int>(model.outcome())) + ", moves " +
           std::to_string(ui.MoveCounter()) + " and " + std::to_string(model.moves()) + ")";
  const bool sceneWon = SceneWon(ui);
  if (sceneWon != (model.outcome() == board_rules::Outcome::Won))
    return std::string(sceneWon ? "the scene won and the model lost" : "the model won and the scene lost") +
           " (goals left " + std::to_string(ui.GetTotalGoal()) + " and " +
           std::to_string(std::accumulate(model.goals().begin(), model.goals().end(), 0)) + ", moves " +
           std::to_string(ui.MoveCounter()) + " and " + std::to_string(model.moves()) + ", model outcome " +
           std::to_string(static_cast<int>(model.outcome())) + ")";
  if (ui.MoveCounter() != model.moves())
    return "moves " + std::to_string(ui.MoveCounter()) + " in the scene, " + std::to_string(model.moves()) +
           " in the model";
  if (board.gameModel().TotalMoney() != model.coins())
    return "coins " + std::to_string(board.gameModel().TotalMoney()) + " in the scene, " +
           std::to_string(model.coins()) + " in the model";
  for (int i = 0; i < static_cast<int>(model.goals().size()); ++i)
    if (ui.GetGoalsWithIndex(i) != model.goals()[static_cast<std::size_t>(i)])
      return "goal " + std::to_string(i) + " is " + std::to_string(ui.GetGoalsWithIndex(i)) + " in the scene, " +
             std::to_string(model.goals()[static_cast<std::size_t>(i)]) + " in the model";
  if (board.IsLevelEnd()) return {};
  const board_rules::BoardModel m = model.Board();
  const ItemArray* items = board.DraggableItems().get();
  for (int c = 0; c < board.width(); ++c)
    for (int r = 0; r < board.height() + 2; ++r) {
      const DraggableItem* item = items ? items->Get(c, r).get() : nullptr;
      const int scene = item ? item->ID : -1;
      const board_rules::BoardCell& cell = m.At(c, r);
      const int modelColour = cell.piece == board_rules::kNoPiece ? -1 : cell.colour;
      if (scene != modelColour)
        return "cell (" + std::to_string(c) + ", " + std::to_string(r) + ") holds " + std::to_string(scene) +
               " in the scene, " + std::to_string(modelColour) + " in the model";
    }
  return {};
}

}  // namespace blockfuze::app::bot
