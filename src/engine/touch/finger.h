#pragma once
// One finger on the screen as the touch facility reports it.
#include "engine/core/math.h"

namespace engine {

struct Finger {
  int id = 0;          // the contact id (0 for the mouse)
  Vec2 screen;         // pixels, origin top-left, y down
  Vec2 startScreen;    // where it went down
  Vec2 world;          // `screen` through the main camera, at the time of the report
  float age = 0;       // unscaled seconds since it went down
  bool moved = false;  // went at least the tap threshold away from where it started
  bool tap = false;    // on the release reports: this release is a tap
};

}  // namespace engine
