#pragma once
// A blast part: one side's targets of a fired fuze, which the board takes
// away one by one from the fuze outwards as the blast reaches them. It lives
// on a fuze half, which outlives the fuze piece.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class DraggableItem;

class FuzeParts : public engine::Component {
 public:
  void ExplodeUp(std::vector<DraggableItem*> tmpDraggableItems);
  // The blast reached `item`: true when it was one of this side's, which then
  // leaves the side's list.
  bool Reached(const DraggableItem* item);

  // The half's flight is over. The half goes away with it, unless its side
  // is still being removed (a paused game can outlast the flight): then the
  // half hides and goes when the last target is gone.
  void FlightEnded();
  bool removing() const { return _removing; }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  void Finish();

  std::vector<engine::Handle<DraggableItem>> _items;
  bool _removing = false;
  bool _flightEnded = false;
};
