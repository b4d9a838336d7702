#pragma once
// Reaches the private steps of a turn for tests and benchmarks.
#include "game/board/grid_manager.h"

class GridManagerProbe {
 public:
  static void FindTileNeighbours(GridManager& g) { g.FindTileNeighbours(); }
};
