/*
 * Compares a live scene with a model game, broad facts first, and words the first difference it
 * meets. Disagreement runs as a chain of early returns: whether the level ended, who won, moves,
 * coins, goals, then the board cell by cell, the grouping of cells into pieces, and last the
 * generator. Each step therefore runs only when the earlier ones matched, and the order decides
 * which message a caller sees. Neither side is changed by the comparison.
 */
#include "app/bot/model_setup.h"

#include <map>
#include <numeric>

#include "engine/core/game_object.h"
#include "engine/runtime/runtime.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/level_file_check.h"
#include "game/boosters/booster_keys.h"
#include "game/state/game_model.h"
#include "game/ui/ui_manager.h"

namespace blockfuze::app::bot {

bool SceneWon(const UIManager& ui) {
  // Not the goals: clears already under way when the moves ran out still
  // count, after the level was lost.
  const engine::GameObject* panel = ui._successPanel.get();
  // A missing panel counts as not won.
  return panel && panel->activeInHierarchy();
}

std::string Disagreement(const GridManager& board, const UIManager& ui, const board_rules::ModelGame& model) {
  if (board.IsLevelEnd() != model.ended())
    return std::string("the level ") + (board.IsLevelEnd() ? "ended in the scene" : "ended in the model") +
           " only (model outcome " + std::to_string(static_cast<int>(model.outcome())) + ", moves " +
           std::to_string(ui.MoveCounter()) + " and " + std::to_string(model.moves()) + ")";
  const bool sceneWon = SceneWon(ui);
  // Only won against not won is compared. The model's ways of losing are not told apart here,
  // though the message prints the outcome's number.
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
  // Goals are matched by index, so both sides must keep them in the same order.
  for (int i = 0; i < static_cast<int>(model.goals().size()); ++i)
    if (ui.GetGoalsWithIndex(i) != model.goals()[static_cast<std::size_t>(i)])
      return "goal " + std::to_string(i) + " is " + std::to_string(ui.GetGoalsWithIndex(i)) + " in the scene, " +
             std::to_string(model.goals()[static_cast<std::size_t>(i)]) + " in the model";
  // An ended level skips the generator check as well as the board, so it agrees on outcome, moves,
  // coins and goals alone.
  if (board.IsLevelEnd()) return {};
  const board_rules::BoardModel m = model.Board();
  const ItemArray* items = board.DraggableItems().get();
  for (int c = 0; c < board.width(); ++c)
    for (int r = 0; r < board.height() + 2; ++r) {
      const DraggableItem* item = items ? items->Get(c, r).get() : nullptr;
      // -1 stands for an empty cell on both sides. Without an item array the whole scene reads as
      // empty and differs at the first coloured cell of the model.
      const int scene = item ? item->ID : -1;
      const board_rules::BoardCell& cell = m.At(c, r);
      const int modelColour = cell.piece == board_rules::kNoPiece ? -1 : cell.colour;
      if (scene != modelColour)
        return "cell (" + std::to_string(c) + ", " + std::to_string(r) + ") holds " + std::to_string(scene) +
               " in the scene, " + std::to_string(modelColour) + " in the model";
    }
  // Which cells form one piece: the scene's containers and the model's
  // pieces must pair off one to one over the occupied cells.
  std::map<const DraggableItemContainer*, int> pieceOfContainer;
  std::map<int, const DraggableItemContainer*> containerOfPiece;
  for (int c = 0; c < board.width(); ++c)
    for (int r = 0; r < board.height() + 2; ++r) {
      const DraggableItem* item = items ? items->Get(c, r).get() : nullptr;
      const board_rules::BoardCell& cell = m.At(c, r);
      if (!item || cell.piece == board_rules::kNoPiece) continue;
      const DraggableItemContainer* container = item->Parent.get();
      // emplace keeps the first pairing and hands it back when the key is already there. If
      // container A covers pieces 3 and 4, its second cell finds A paired with 3 and fails on `a`;
      // if containers A and B both lie on piece 3, B finds 3 paired with A and fails on `b`. One
      // map alone would miss one of these cases.
      const auto [a, newContainer] = pieceOfContainer.emplace(container, cell.piece);
      const auto [b, newPiece] = containerOfPiece.emplace(cell.piece, container);
      if (a->second != cell.piece || b->second != container)
        return "cell (" + std::to_string(c) + ", " + std::to_string(r) + ") is part of another piece in the scene " +
               "than in the model";
    }
  // The game's generator: equal states draw equal numbers.
  engine::Random scene = *board.services().random, inModel = model.random();
  // The draws come from copies, so neither game's own generator moves on.
  if (scene.NextU64() != inModel.NextU64() || scene.NextU64() != inModel.NextU64())
    return "the game's generator is not where the model's is";
  return {};
}

}  // namespace blockfuze::app::bot
