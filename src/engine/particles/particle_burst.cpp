/*
 * Plays one burst from start to end. Awake fills the particle list once, Update ages and moves the
 * particles, and Draw derives size and colour from age without changing anything. Joining the live
 * registry on enable and leaving it on disable decides whether the burst is listed there. When the
 * list runs empty, Update has the world destroy the burst's own object.
 */
#include "engine/particles/particle_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/screen_projection.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

// An empty or reversed range gives its minimum and draws no random number.
float Pick(Random& random, FloatRange range) {
  return range.max > range.min ? random.Range(range.min, range.max) : range.min;
}

}  // namespace

ParticleBurst::ParticleBurst(ParticleEffect effect) : effect_(std::move(effect)) {}

int ParticleBurst::aliveCount() const { return static_cast<int>(particles_.size()); }

// Awake comes once in a component's life, so the burst emits once.
void ParticleBurst::Awake() { Emit(); }

void ParticleBurst::Emit() {
  // Without a generator no particle is made, and the first Update then finds the list empty and
  // destroys the object.
  if (!services().effectsRandom) return;
  Random& random = *services().effectsRandom;
  const Vec2 origin = gameObject().position().xy();
  const int count = std::max(0, effect_.count);
  particles_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.position = origin;
    // The spread is halved to swing both ways: direction 90 with spread 60 gives angles from 60 to
    // 120 degrees.
    const float half = std::clamp(effect_.spreadDegrees, 0.f, 360.f) * 0.5f;
    const float angle = (effect_.directionDegrees + (half > 0 ? random.Range(-half, half) : 0.f)) * kDegToRad;
    const float speed = Pick(random, effect_.speed);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.lifetime = std::max(0.f, Pick(random, effect_.lifetime));
    p.size = std::max(0.f, Pick(random, effect_.size));
    particles_.push_back(p);
  }
}

void ParticleBurst::OnEnable() { live_.Join(*this); }

void ParticleBurst::OnDisable() { live_.Leave(); }

void ParticleBurst::Update() {
  const float dt = services().time->deltaTime;
  for (auto& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so a step already moves with the new speed.
    p.velocity.y -= effect_.gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (particles_.empty()) gameObject().world().Destroy(&gameObject());
}

void ParticleBurst::Draw(Painter& painter, const ScreenProjection& projection) const {
  if (effect_.sprite.empty()) return;
  const float rotation = projection.ToScreenRotation(0);
  for (const auto& p : particles_) {
    // A lifetime of zero counts as fully aged, which avoids dividing by zero. Halfway through
    // life, with endSizeScale 0.5, a particle of size 0.2 is drawn 0.15 wide.
    const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f;
    const float side = p.size * Lerp(1.f, effect_.endSizeScale, t);
    const Rect rect = projection.ToScreenRect(p.position, {side, side});
    if (rect.w <= 0 || !projection.MayBeVisible(rect)) continue;
    painter.DrawSprite(effect_.sprite, rect, rotation, Lerp(effect_.startColor, effect_.endColor, t));
  }
}

Handle<ParticleBurst> PlayParticles(World& world, const ParticleEffect& effect, Vec3 worldPosition) {
  // Update reads the clock unchecked, so a world without one gets no object at all.
  if (!world.services().time) return {};
  GameObject& root = world.CreateObject("Particles");
  root.SetPosition(worldPosition);
  return Handle<ParticleBurst>(&root.AddComponent<ParticleBurst>(effect));
}

}  // namespace engine
