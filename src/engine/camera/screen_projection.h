#pragma once
// World-to-screen mapping of an orthographic camera for one frame at a given
// screen size: the camera's position is the screen's centre, its z rotation
// turns the view, `orthographicSize` is half the view's height.
#include "engine/core/math.h"

namespace engine {

class Camera;

struct ScreenProjection {
  Vec2 screenSize;
  Vec2 center;                // the camera's world x, y
  float pixelsPerUnit = 1;    // screen pixels per world unit
  float rotationDegrees = 0;  // the camera's z rotation

  static ScreenProjection Of(const Camera& camera, Vec2 screenSize);

  Vec2 ToScreen(Vec2 world) const;
  // The inverse of ToScreen.
  Vec2 ToWorld(Vec2 screen) const;
  // The screen rect of a world-space box of `worldSize` centred on `world`,
  // and the screen rotation (counter-clockwise) of a world rotation.
  Rect ToScreenRect(Vec2 world, Vec2 worldSize) const;
  float ToScreenRotation(float worldDegrees) const { return worldDegrees - rotationDegrees; }
  // Whether a rect turned by any angle around its centre can touch the screen.
  bool MayBeVisible(Rect rect) const;
};

}  // namespace engine
