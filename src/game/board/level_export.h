#pragma once
// A level-making aid: the board as it stands written as a level file
// (thirty moves, ten of each of the first three goal colours).
#include <string>

#include "engine/core/status.h"
#include "game/state/level_data.h"

class GridManager;

void ExportLevel(const GridManager& board);

// A level record written as a stored level file, as the export writes it
// (one object, no indentation), atomically: a crash leaves the old file or
// the new one.
engine::Status WriteLevelFile(const std::string& path, const zu::tarn::game::WrapperLevelData& level);
// The same text, for a writer of its own (the browser's download).
std::string LevelFileText(const zu::tarn::game::WrapperLevelData& level);
