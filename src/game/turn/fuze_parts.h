#pragma once
// A blast part: removes one side's targets of a fuze, one step per item, each
// step waiting 0.03 s of game time and continuing in a later frame. It lives
// on a fuze half, which outlives the fuze piece.
#include <vector>

#include "engine/core/component.h"

class DraggableItem;

class FuzeParts : public engine::Component {
 public:
  void ExplodeUp(std::vector<DraggableItem*> tmpDraggableItems);

 protected:
  bool WantsUpdate() const override { return false; }
};
