#include "engine/physics/physics_2d.h"

#include <algorithm>

#include "engine/core/live_registry.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapPointAll(World& world, Vec2 point) {
  std::vector<Collider2D*> hits;
  for (const auto& e : LiveRegistry<Collider2D>::In(world))
    if (e.item->OverlapPoint(point)) hits.push_back(e.item);
  // Instance ids grow with creation, whatever object the collider sits on.
  std::sort(hits.begin(), hits.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->instanceId() > b->instanceId(); });
  return hits;
}

Collider2D* Physics2D::OverlapPoint(World& world, Vec2 point) {
  Collider2D* best = nullptr;
  // The live list is in creation order: the last hit is the newest.
  for (const auto& e : LiveRegistry<Collider2D>::In(world))
    if (e.item->OverlapPoint(point)) best = e.item;
  return best;
}

}  // namespace engine
