#pragma once
// Draws the world through the main camera, then the interface above it.
// (Filled in by the rendering work.)
#include "engine/core/math.h"

namespace engine {
class World;
class Painter;
class RenderPass {
 public:
  void Draw(World& world, Painter& painter, Vec2 screenSize);
};
}  // namespace engine
