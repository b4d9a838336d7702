#pragma once
// Fits the camera to the board again when the screen changes size (a desktop
// window resized or turned to another shape), so the board stays whole and
// clear of the interface, as large as the new room allows.
#include "engine/core/component.h"
#include "engine/core/world.h"

class GridManager;

class BoardRefit : public engine::Component {
 public:
  engine::Handle<GridManager> _gridManager;

 protected:
  void Update() override;
};
