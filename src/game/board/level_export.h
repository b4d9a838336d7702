#pragma once
// A level-making aid: the board as it stands written as a level file
// (thirty moves, ten of each of the first three goal colours).
class GridManager;

void ExportLevel(const GridManager& board);
