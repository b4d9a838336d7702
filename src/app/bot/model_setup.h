#pragma once
// How the game scene and a board model's game of the same level compare.
#include <string>

#include "game/board/model_game.h"

class GridManager;
class UIManager;

namespace blockfuze::app::bot {

// Whether the level was won: its success panel shows (the scene's settle
// waits for it).
bool SceneWon(const UIManager& ui);

// Where the scene and the model disagree (the board's colours, which cells
// form one piece, goals, coins, moves, outcome or the game's generator), in
// one line; empty when they agree. The board is compared only
// while the level is on: a won level's board empties itself.
std::string Disagreement(const GridManager& board, const UIManager& ui, const board_rules::ModelGame& model);

}  // namespace blockfuze::app::bot
