#pragma once
// An interface element of the game screen that the board is kept clear of
// (the top bar, the goal row, the booster bar, the settings button, the ad
// banner's band). On a tall screen the camera fit leaves the board the band
// of the screen between the marked elements in the screen's upper half and
// those in its lower half; on a wide one (see IsLandscape) the columns at its
// sides bound the board's room left and right. Every marked element counts
// where it is placed, shown or not: one hidden while a level starts would
// cover the board once it shows again.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class World;
}

class BoardKeepOut : public engine::Component {
 protected:
  bool WantsUpdate() const override { return false; }
};

// Screens at least 6:5 (1.2 times as wide as tall) take the landscape layout:
// the board in the middle, the interface in columns beside it. Narrower ones
// keep the portrait layout, which leaves a nearly square board more room.
inline constexpr float kLandscapeWidth = 6, kLandscapeHeight = 5;
bool IsLandscape(engine::Vec2 screenSize);

// The room a screen of `screenSize` pixels leaves to the board. Portrait: its
// whole width, from the lowest bottom edge of the marked elements whose centre
// is above the screen's middle down to the highest top edge of the others.
// Landscape: the marked elements that cross the screen's vertical middle line
// bound it above and below as in portrait; the others bound it at the sides,
// and it is narrowed to stay centred on the screen. The whole screen when
// they leave no room.
engine::Rect BoardArea(const engine::World& world, engine::Vec2 screenSize);
