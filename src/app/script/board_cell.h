#pragma once
// The cell a finger command starts from must be on the board: a finger sent
// to a cell millions of columns away would slide for ever (a float stops
// changing there) and finds no piece anyway.
#include <string>

#include "app/script/script_command.h"

namespace blockfuze::app::script {

// Why `command` (down, drag or tap) cannot start from its cell on a board of
// `width` columns and `height` rows (entry rows included); empty when it can,
// and for every other command.
std::string CellOffTheBoard(const Command& command, int width, int height);

}  // namespace blockfuze::app::script
