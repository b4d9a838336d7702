/*
 * Converts points between world and screen from camera values copied once by Of. ToScreen
 * subtracts the centre, turns by minus the camera's rotation, scales and flips y; ToWorld undoes
 * those steps in reverse order, so the two must change together.
 */
#include "engine/camera/screen_projection.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"

namespace engine {

ScreenProjection ScreenProjection::Of(const Camera& camera, Vec2 screenSize) {
  ScreenProjection p;
  p.screenSize = screenSize;
  p.center = camera.gameObject().position().xy();
  // A 960 pixel high screen at size 5 shows 10 units, so 96 pixels per unit. The fallback of 1
  // spares ToWorld a division by zero at size 0.
  p.pixelsPerUnit = camera.orthographicSize > 0 ? screenSize.y / (2 * camera.orthographicSize) : 1.f;
  p.rotationDegrees = camera.gameObject().eulerAngles().z;
  return p;
}

Vec2 ScreenProjection::ToScreen(Vec2 world) const {
  const Vec2 d = world - center;
  const float r = -rotationDegrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  const Vec2 view{d.x * c - d.y * s, d.x * s + d.y * c};
  // Screen y grows downwards.
  return {screenSize.x * 0.5f + view.x * pixelsPerUnit, screenSize.y * 0.5f - view.y * pixelsPerUnit};
}

Vec2 ScreenProjection::ToWorld(Vec2 screen) const {
  const Vec2 view{(screen.x - screenSize.x * 0.5f) / pixelsPerUnit, (screenSize.y * 0.5f - screen.y) / pixelsPerUnit};
  const float r = rotationDegrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {center.x + view.x * c - view.y * s, center.y + view.x * s + view.y * c};
}

Rect ScreenProjection::ToScreenRect(Vec2 world, Vec2 worldSize) const {
  const Vec2 c = ToScreen(world);
  const float w = std::abs(worldSize.x) * pixelsPerUnit;
  const float h = std::abs(worldSize.y) * pixelsPerUnit;
  return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

// Tests the circle through the rect's corners: 30 by 40 reaches 25 from its centre. Near a screen
// corner it may accept a rect that misses.
bool ScreenProjection::MayBeVisible(Rect rect) const {
  const float reach = 0.5f * std::sqrt(rect.w * rect.w + rect.h * rect.h);
  const float cx = rect.x + rect.w * 0.5f, cy = rect.y + rect.h * 0.5f;
  return cx + reach >= 0 && cx - reach <= screenSize.x && cy + reach >= 0 && cy - reach <= screenSize.y;
}

}  // namespace engine
