#pragma once
// Draws one frame: clears to the main camera's background, draws every
// active enabled sprite renderer through that camera (by sorting order, then
// creation order), then the particle bursts, then the interface above them.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class World;
class Painter;
class SpriteRenderer;
class ParticleBurst;

class RenderPass {
 public:
  void Draw(World& world, Painter& painter, Vec2 screenSize);

 private:
  // Reused between frames so a frame allocates nothing once warmed up.
  std::vector<SpriteRenderer*> sprites_;
  std::vector<ParticleBurst*> bursts_;
};

}  // namespace engine
