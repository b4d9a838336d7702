#pragma once
// Lays the shown children of its object out in one row, centred, in child
// order, so a row of goal slots or colour buttons closes up around the ones
// that are hidden. Children keep their own size and vertical place.
#include <vector>

#include "engine/core/component.h"

class CentredRowLayout : public engine::Component {
 public:
  float spacing = 24;  // reference pixels between neighbours

  // Places the children now; also done in a frame after a child was shown
  // or hidden.
  void Arrange();

 protected:
  void Update() override;

 private:
  std::vector<bool> arrangedFor_;  // which children were shown at the last Arrange
  bool ShownChanged() const;
};
