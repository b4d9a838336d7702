#pragma once
// An interface element of the game screen that the board is kept clear of
// (the top bar, the goal row, the booster bar, the settings button). The
// camera fit leaves the board the band of the screen between the marked
// elements in the screen's upper half and those in its lower half. Every
// marked element counts where it is placed, shown or not: one hidden while a
// level starts would cover the board once it shows again.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class World;
}

class BoardKeepOut : public engine::Component {
 protected:
  bool WantsUpdate() const override { return false; }
};

// The room a screen of `screenSize` pixels leaves to the board: its whole
// width, from the lowest bottom edge of the marked elements whose centre is
// above the screen's middle down to the highest top edge of the others. The
// whole screen when they leave no room.
engine::Rect BoardArea(const engine::World& world, engine::Vec2 screenSize);
