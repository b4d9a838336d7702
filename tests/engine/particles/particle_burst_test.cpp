// Particle bursts: they end by themselves, move on game time, spread within
// their cone, and draw above the sprites.
#include "engine/particles/particle_burst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/camera/camera.h"
#include "engine/headless/headless_backend.h"
#include "engine/render/recording_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"

namespace {

using engine::Color;
using engine::ParticleBurst;
using engine::ParticleEffect;
using engine::PlayParticles;
using engine::Vec2;

constexpr Vec2 kScreen{540, 960};

// Camera at the origin, half-height 5: 96 px per unit, world (0, 0) at (270, 480).
class ParticleTest : public ::testing::Test {
 public:
  explicit ParticleTest(std::uint64_t seed = 7) : rt(Options(seed), MakeBackend(), nullptr) {
    auto& cam = rt.world().CreateObject("Camera");
    cam.AddComponent<engine::Camera>().orthographicSize = 5;
  }
  static engine::RuntimeOptions Options(std::uint64_t seed) {
    engine::RuntimeOptions o;
    o.seed = seed;
    return o;
  }
  std::unique_ptr<engine::Backend> MakeBackend() {
    auto b = std::make_unique<engine::HeadlessBackend>(kScreen);
    b->AttachPainter(&painter);
    return b;
  }
  // The particles drawn by the next frame.
  std::vector<testing_render::PaintCall> NextFrame() {
    // Without this the calls of earlier frames would be counted again. The step below also
    // advances game time by one frame, so a test that wants the state after 30 updates steps 29
    // first.
    painter.calls.clear();
    rt.StepFrames(1);
    return painter.Sprites();
  }

  // Must stay declared before rt: MakeBackend hands out its address while rt is being constructed,
  // and members are destroyed in reverse order, so the painter also outlives the backend that
  // points to it.
  testing_render::RecordingPainter painter;
  engine::Runtime rt;
};

// One particle with nothing left to chance: each range has equal ends and the spread is 0, so
// tests can work out its position exactly. Its size of 0.5 units is 48 px on this screen.
ParticleEffect Straight(float directionDegrees, float speed, float lifetime) {
  ParticleEffect e;
  e.count = 1;
  e.lifetime = {lifetime, lifetime};
  e.speed = {speed, speed};
  e.size = {0.5f, 0.5f};
  e.directionDegrees = directionDegrees;
  e.spreadDegrees = 0;
  return e;
}

TEST_F(ParticleTest, EndsAndDestroysItsObjectWithinTheLongestLifetime) {
  ParticleEffect e;
  e.count = 20;
  e.lifetime = {0.2f, 0.5f};
  const auto burst = PlayParticles(rt.world(), e, {1, 2, 0});
  ASSERT_TRUE(burst);
  EXPECT_EQ(burst->gameObject().position(), (engine::Vec3{1, 2, 0}));
  EXPECT_EQ(burst->gameObject().parent(), nullptr);
  EXPECT_EQ(burst->aliveCount(), 20);
  // 0.15 s is below the shortest lifetime of 0.2 s, so whatever lifetimes were drawn, all 20 must
  // still be alive.
  rt.StepSeconds(0.15);
  ASSERT_TRUE(burst);
  EXPECT_EQ(burst->aliveCount(), 20);
  // Brings the total to 0.5 s, the longest lifetime. After one more frame the object must be gone,
  // and the handle then tests false.
  rt.StepSeconds(0.5 - 0.15);
  rt.StepFrames(1);
  EXPECT_FALSE(burst);
  EXPECT_EQ(rt.world().Find("Particles"), nullptr);
}

TEST_F(ParticleTest, AnEmptyEffectEndsAtItsFirstFrame) {
  ParticleEffect e;
  e.count = 0;
  const auto burst = PlayParticles(rt.world(), e, {});
  rt.StepFrames(1);
  EXPECT_FALSE(burst);
}

TEST_F(ParticleTest, FreezesWhileGameTimeIsPaused) {
  const auto burst = PlayParticles(rt.world(), Straight(0, 2, 0.3f), {});
  rt.time().timeScale = 0;
  // Far longer than the 0.3 s lifetime: if the burst ran on unscaled time it would have ended
  // here, or at least have left the centre at x = 270.
  rt.StepSeconds(2);
  ASSERT_TRUE(burst);
  const auto frozen = NextFrame();
  ASSERT_EQ(frozen.size(), 1u);
  EXPECT_FLOAT_EQ(frozen[0].rect.x + frozen[0].rect.w / 2, 270);
  rt.time().timeScale = 1;
  rt.StepSeconds(0.3);
  rt.StepFrames(1);
  EXPECT_FALSE(burst);
}

TEST_F(ParticleTest, MovesFadesAndShrinksOverItsLife) {
  ParticleEffect e = Straight(0, 3, 1);
  e.startColor = {1, 0, 0, 1};
  e.endColor = {0, 0, 1, 0};
  // Shrinks to nothing, so at half its life the 0.5 unit particle is 0.25 units wide, 24 px.
  // Position and colour are read at the same moment: the centre at 270 + 144 = 414 px, and red,
  // blue and alpha each halfway.
  e.endSizeScale = 0;
  PlayParticles(rt.world(), e, {});
  rt.StepFrames(29);
  // The 30th update: half its life, 1.5 units to the right.
  const auto drawn = NextFrame();
  ASSERT_EQ(drawn.size(), 1u);
  const auto& p = drawn[0];
  EXPECT_NEAR(p.rect.x + p.rect.w / 2, 270 + 1.5f * 96, 0.5f);
  EXPECT_NEAR(p.rect.y + p.rect.h / 2, 480, 0.5f);
  EXPECT_NEAR(p.rect.w, 0.25f * 96, 0.5f);
  EXPECT_NEAR(p.color.r, 0.5f, 0.01f);
  EXPECT_NEAR(p.color.b, 0.5f, 0.01f);
  EXPECT_NEAR(p.color.a, 0.5f, 0.01f);
}

TEST_F(ParticleTest, GravityPullsDown) {
  ParticleEffect e = Straight(90, 0, 1);
  // Positive gravity pulls down, which is towards larger y on screen. The speed is 0, so the
  // direction of 90 has no effect. Adding up 30 frames gives about 0.242 or 0.258 units instead of
  // 0.25, depending on whether position or speed is updated first; the tolerance of 0.02 admits
  // both.
  e.gravity = 2;
  PlayParticles(rt.world(), e, {});
  rt.StepFrames(29);
  const auto drawn = NextFrame();
  ASSERT_EQ(drawn.size(), 1u);
  // About g t^2 / 2 = 0.25 units down after 0.5 s.
  EXPECT_NEAR((drawn[0].rect.y + drawn[0].rect.h / 2 - 480) / 96, 0.25f, 0.02f);
}

TEST_F(ParticleTest, DirectionsStayWithinTheSpread) {
  ParticleEffect e = Straight(90, 4, 1);
  e.count = 50;
  // The full width of the cone, not the half: 30 degrees to either side of 90, hence the limits 60
  // and 120 below.
  e.spreadDegrees = 60;
  PlayParticles(rt.world(), e, {});
  // With the frame drawn next, ten updates at speed 4 carry each particle about 0.67 units, or 64
  // px, from the origin, far enough to read an angle from its position.
  rt.StepFrames(9);
  const auto drawn = NextFrame();
  ASSERT_EQ(drawn.size(), 50u);
  // Start at the opposite ends, so that the first particle replaces both.
  float lo = 180, hi = 0;
  for (const auto& p : drawn) {
    // Screen y grows downwards, so dy is flipped to make 90 degrees mean up, as it does in the
    // effect.
    const float dx = p.rect.x + p.rect.w / 2 - 270, dy = 480 - (p.rect.y + p.rect.h / 2);
    const float angle = std::atan2(dy, dx) / engine::kDegToRad;
    lo = std::min(lo, angle);
    hi = std::max(hi, angle);
  }
  EXPECT_GE(lo, 60 - 0.5f);
  EXPECT_LE(hi, 120 + 0.5f);
  EXPECT_GT(hi - lo, 30);  // really spread, not all one way
}

TEST_F(ParticleTest, DrawsAboveSpritesAndByItsOwnSortingOrder) {
  auto& sprite = rt.world().CreateObject("Sprite");
  sprite.AddComponent<engine::SpriteRenderer>(engine::Sprite::Of(engine::SpriteShape::Square), Color::White(), 100);
  ParticleEffect high = Straight(0, 0, 1);
  high.sprite = engine::Sprite::Of(engine::SpriteShape::Star);
  high.sortingOrder = -5;
  ParticleEffect low = high;
  low.sprite = engine::Sprite::Of(engine::SpriteShape::Circle);
  low.sortingOrder = -10;
  // The one with the higher order is played first, so drawing in order of creation would give the
  // wrong result. The square comes first in the list, under both, although its 100 is greater than
  // -5 and -10.
  PlayParticles(rt.world(), high, {});
  PlayParticles(rt.world(), low, {});
  const auto drawn = NextFrame();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].sprite.shape, engine::SpriteShape::Square);
  EXPECT_EQ(drawn[1].sprite.shape, engine::SpriteShape::Circle);
  EXPECT_EQ(drawn[2].sprite.shape, engine::SpriteShape::Star);
}

TEST(ParticleReplay, TheSameSeedReplaysTheSameBurst) {
  auto run = [](std::uint64_t seed) {
    // A test fixture is abstract until TestBody is defined; the empty one lets each run build a
    // fixture of its own, with its own seed and a fresh runtime.
    struct Seeded : ParticleTest {
      explicit Seeded(std::uint64_t s) : ParticleTest(s) {}
      void TestBody() override {}
    } t(seed);
    ParticleEffect e;
    e.count = 8;
    PlayParticles(t.rt.world(), e, {});
    t.rt.StepFrames(5);
    std::vector<float> xs;
    for (const auto& p : t.NextFrame()) xs.push_back(p.rect.x);
    return xs;
  };
  EXPECT_EQ(run(3), run(3));
  EXPECT_NE(run(3), run(4));
}

}  // namespace
