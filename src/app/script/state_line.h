#pragma once
// The game's state as a script prints it: the stored level and the level
// played, tutorial step, coins, moves, goals, whether the level has ended and
// touch is on, the board (the colour id registered at each cell, how many
// tiles disagree with it and how many items stand on a taken cell), the containers, which panels are shown, the time
// scale and the scene on screen, the home screen and the settings.
#include "engine/core/json.h"
#include "engine/runtime/runtime.h"

class GridManager;

namespace blockfuze::app::script {

// Without the feedback log; the runner appends it.
engine::Json GameState(engine::Runtime& runtime, const GridManager& board);

// Cells whose tile's dirty flag disagrees with the item array (0 on a sound board).
int DirtyMismatch(const GridManager& board);
// Items standing on a cell another item stands on (0 on a sound board).
int Overlaps(const GridManager& board);

}  // namespace blockfuze::app::script
