#pragma once
// The moves a player could make on a board, as the model plays them and as
// the script's finger does.
#include <vector>

#include "app/script/script_command.h"
#include "game/board/board_model.h"

namespace blockfuze::app::bot {

struct BotMove {
  int piece = 0;
  int column = -1;  // a drag's origin column; -1 for a tap
  script::Command command;
};

// Each piece to each column of its reach, each fuze tapped.
std::vector<BotMove> MovesOf(const board_rules::BoardModel& board);
// The same into `moves`, whose storage a caller that asks every turn keeps.
void MovesOf(const board_rules::BoardModel& board, std::vector<BotMove>& moves);

}  // namespace blockfuze::app::bot
