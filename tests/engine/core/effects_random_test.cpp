// The visual effects draw from a generator of their own: a particle burst or
// a camera shake during play leaves the game's generator where the game's
// decisions alone put it, and a seed still replays the effects.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/headless/headless_backend.h"
#include "engine/particles/particle_burst.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/shake.h"
#include "engine/tween/tween.h"

namespace {

engine::RuntimeOptions Seeded(std::uint64_t seed) {
  engine::RuntimeOptions o;
  o.seed = seed;
  return o;
}

engine::ParticleEffect Spray() {
  engine::ParticleEffect e;
  e.count = 12;
  e.spreadDegrees = 360;
  e.speed = {1, 4};
  e.lifetime = {0.2f, 0.6f};
  e.size = {0.1f, 0.3f};
  return e;
}

engine::ShakeSettings Shake() {
  engine::ShakeSettings s;
  s.duration = 0.5f;
  s.strength = {1, 1, 1};
  s.vibrato = 40;
  s.randomness = 120;
  s.mode = engine::ShakeRandomness::Harmonic;
  return s;
}

struct EffectCase {
  const char* name;
  std::function<void(engine::Runtime&)> play;
};

const EffectCase kEffects[] = {
    {"a particle burst",
     [](engine::Runtime& rt) {
       engine::PlayParticles(rt.world(), Spray(), {1, 2, 0});
     }},
    {"a camera shake",
     [](engine::Runtime& rt) { engine::tween::ShakeRotation(rt.world().CreateObject("Camera"), Shake()); }},
    {"a burst and a shake together",
     [](engine::Runtime& rt) {
       engine::PlayParticles(rt.world(), Spray(), {});
       engine::tween::ShakeRotation(rt.world().CreateObject("Camera"), Shake());
     }},
};

TEST(EffectsRandom, AnEffectDuringPlayLeavesTheGamesGeneratorToTheGamesDecisions) {
  for (const EffectCase& c : kEffects) {
    SCOPED_TRACE(c.name);
    engine::Runtime rt(Seeded(11), std::make_unique<engine::HeadlessBackend>(engine::Vec2{540, 960}), nullptr);
    // The game decides something, plays the effect, and decides again: its
    // generator goes on as if the effect had never been.
    engine::Random decisions(11);
    EXPECT_EQ(rt.random().Range(0, 1000), decisions.Range(0, 1000));
    const engine::Random effectsBefore = rt.effectsRandom();
    c.play(rt);
    rt.StepFrames(40);
    EXPECT_EQ(rt.random().NextU64(), decisions.NextU64()) << "the game's generator was drawn from";
    engine::Random untouched = effectsBefore;
    EXPECT_NE(rt.effectsRandom().NextU64(), untouched.NextU64()) << "the effect drew from the effects' generator";
  }
}

TEST(EffectsRandom, TheEffectsGeneratorFollowsTheSeedOnAStreamOfItsOwn) {
  const auto firstDraws = [](std::uint64_t seed) {
    engine::Runtime rt(Seeded(seed), nullptr, nullptr);
    return std::pair{rt.effectsRandom().NextU64(), rt.random().NextU64()};
  };
  const auto [effects3, game3] = firstDraws(3);
  EXPECT_EQ(firstDraws(3).first, effects3) << "a seed replays the same effects";
  EXPECT_NE(firstDraws(4).first, effects3) << "another seed, other effects";
  EXPECT_NE(effects3, game3) << "the effects do not repeat the game's draws";
}

}  // namespace
