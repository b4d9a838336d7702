#include "engine/physics/collider_2d.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

Rect Collider2D::WorldBox() const {
  const Vec3 centre = gameObject().TransformPoint({offset.x, offset.y, 0});
  const Vec3 scale = gameObject().lossyScale();
  const float w = std::fabs(size.x * scale.x);
  const float h = std::fabs(size.y * scale.y);
  return {centre.x - w / 2, centre.y - h / 2, w, h};
}

void Collider2D::OnEnable() { live_.Join(*this); }

void Collider2D::OnDisable() { live_.Leave(); }

bool Collider2D::OverlapPoint(Vec2 world) const {
  // Rect::Contains takes the low edges in and leaves the high ones out.
  return WorldBox().Contains(world);
}

}  // namespace engine
