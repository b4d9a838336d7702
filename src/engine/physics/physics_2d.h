#pragma once
// Point queries against the 2D colliders of a world. Only enabled colliders
// on objects active in the hierarchy take part.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class World;
class Collider2D;

struct Physics2D {
  // The collider under a world point, nullptr for none. When several overlap,
  // the most recently created collider wins (a piece made later, like a split
  // or a fed container, is the newer thing on the board).
  static Collider2D* OverlapPoint(World& world, Vec2 point);
  // Every collider under the point, most recently created first.
  static std::vector<Collider2D*> OverlapPointAll(World& world, Vec2 point);
};

}  // namespace engine
