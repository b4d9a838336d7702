#pragma once
// A blast part: removes one side's targets of a fuze, one step per item, each
// step waiting 0.03 s of game time and continuing in a later frame. It lives
// on a fuze half, which outlives the fuze piece.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class DraggableItem;
class GridManager;

class FuzeParts : public engine::Component {
 public:
  void ExplodeUp(std::vector<DraggableItem*> tmpDraggableItems);
  // The board a fuze piece among the targets fires on.
  void UseBoard(GridManager* board);

  // The half's flight is over. The half goes away with it, unless its side
  // is still being removed (the removal waits on game time, the flight does
  // not, so a paused game can outlast the flight): then the half hides and
  // goes when the last step is done.
  void FlightEnded();
  bool removing() const { return _removing; }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  void ScheduleStep();
  void Step();
  void Finish();

  std::vector<engine::Handle<DraggableItem>> _items;
  engine::Handle<GridManager> _board;
  bool _removing = false;
  bool _flightEnded = false;
};
