#pragma once
// An axis-aligned 2D box collider. The box is `size` wide and high and centred
// `offset` away from the object's position, both in the object's local units
// and scaled by its lossy scale; the box stays axis-aligned when the object
// turns. The default, one by one around the position, matches a board item:
// a one-unit square whose object position is its centre.
#include "engine/core/component.h"
#include "engine/core/live_registry.h"
#include "engine/core/math.h"

namespace engine {

class Collider2D : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{};

  // World-space box: x, y are its lower-left corner (world y grows upwards).
  Rect WorldBox() const;
  // Left and bottom edges belong to the box, right and top edges do not, so a
  // point on the seam of two neighbouring unit squares hits exactly one.
  bool OverlapPoint(Vec2 world) const;

 protected:
  bool WantsUpdate() const override { return false; }
  // Hit tests read the live colliders of the world, not every object.
  void OnEnable() override;
  void OnDisable() override;

 private:
  LiveEntry<Collider2D> live_;
};

}  // namespace engine
