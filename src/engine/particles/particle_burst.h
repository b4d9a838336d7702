#pragma once
// One playing particle burst: emits every particle of its effect when it
// wakes, moves them on game time (they freeze while the game is paused) and
// destroys its own object once the last particle has died. It draws from the
// runtime's effects generator, never the game's.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/live_registry.h"
#include "engine/core/object.h"
#include "engine/particles/particle_effect.h"

namespace engine {

class Painter;
struct ScreenProjection;

class ParticleBurst : public Component {
 public:
  explicit ParticleBurst(ParticleEffect effect);

  const ParticleEffect& effect() const { return effect_; }
  int aliveCount() const;
  // Draws the living particles; the render pass calls this after the sprites.
  void Draw(Painter& painter, const ScreenProjection& projection) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 0, size = 0;
  };
  void Emit();

  ParticleEffect effect_;
  std::vector<Particle> particles_;
  LiveEntry<ParticleBurst> live_;
};

// Plays `effect` at a world position on a root object of its own in `world`,
// which goes away by itself when the burst ends. Empty when the world has no
// runtime's clock.
Handle<ParticleBurst> PlayParticles(World& world, const ParticleEffect& effect, Vec3 worldPosition);

}  // namespace engine
