#pragma once
// Lays the shown children of its object out in one row, centred, in child
// order, so a row of goal slots or colour buttons closes up around the ones
// that are hidden. Children keep their own size and vertical place.
#include "engine/core/component.h"

class CentredRowLayout : public engine::Component {
 public:
  float spacing = 24;  // reference pixels between neighbours

  // Places the children now; also done every frame.
  void Arrange();

 protected:
  void Update() override { Arrange(); }
};
