#pragma once
// The level bot's greedy choice among the moves of a board: the move that
// clears most, else the one that leaves the board lowest; equal ones drawn
// at random from the bot's own generator.
#include <vector>

#include "app/bot/bot_moves.h"
#include "engine/core/random.h"
#include "game/board/board_preview.h"

namespace blockfuze::app::bot {

// nullptr when there is no move.
const BotMove* Choose(const board_rules::BoardModel& board, const std::vector<BotMove>& moves, engine::Random& ties,
                      board_rules::MovePreview& preview);

}  // namespace blockfuze::app::bot
