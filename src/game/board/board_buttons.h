#pragma once
// The game scene's buttons bound to the board: the restarts, the next level,
// the boosters, the lightning's colour choice and the play-on offers.
class GridManager;

void BindBoardButtons(GridManager& board);
