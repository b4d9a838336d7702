#include "engine/physics/physics_2d.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapPointAll(World& world, Vec2 point) {
  std::vector<Collider2D*> hits;
  for (auto* c : world.FindObjectsOfType<Collider2D>())
    if (c->OverlapPoint(point)) hits.push_back(c);
  // Instance ids grow with creation, whatever object the collider sits on.
  std::sort(hits.begin(), hits.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->instanceId() > b->instanceId(); });
  return hits;
}

Collider2D* Physics2D::OverlapPoint(World& world, Vec2 point) {
  Collider2D* best = nullptr;
  for (auto* c : world.FindObjectsOfType<Collider2D>())
    if ((!best || c->instanceId() > best->instanceId()) && c->OverlapPoint(point)) best = c;
  return best;
}

}  // namespace engine
