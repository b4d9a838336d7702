#pragma once
// One cell of the board. `IsDirty` is true exactly while an item is
// registered at the cell.
#include "engine/core/component.h"

class Tile : public engine::Component {
 public:
  int X = 0;
  int Y = 0;
  bool IsDirty = false;

 protected:
  bool WantsUpdate() const override { return false; }
};
