// Rotation shake: bounded swings that come back to the start rotation.
#include "engine/tween/shake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "tween_fixture.h"

namespace {

using engine::ShakeRandomness;
using engine::ShakeSettings;
using engine::Vec3;
using tweentest::TweenFixture;
namespace tween = engine::tween;

using TweenShake = TweenFixture;

// The camera shake of the hammer and of a fuze tap.
ShakeSettings CameraShake() {
  ShakeSettings s;
  s.duration = 0.5f;
  s.strength = {1, 1, 1};
  // Swings per second: 40 over 0.5 s makes 20 swings, hence a path of 21 points with the start
  // included.
  s.vibrato = 40;
  // Degrees by which a swing may turn away from the exact opposite of the swing before it.
  s.randomness = 120;
  s.fadeOut = false;
  s.mode = ShakeRandomness::Harmonic;
  return s;
}

float Angle(Vec3 a, Vec3 b) {
  // Neither vector may be zero, or this divides by zero. The clamp is needed because rounding can
  // push the cosine just past 1, where `acos` gives NaN.
  const float c = (a.x * b.x + a.y * b.y + a.z * b.z) / (a.Length() * b.Length());
  return std::acos(std::clamp(c, -1.f, 1.f)) / engine::kDegToRad;
}

TEST_F(TweenShake, SwingsWithinItsStrengthAndEndsOnTheStartRotation) {
  const Vec3 start{0, 0, 5};
  obj.SetLocalEulerAngles(start);
  tween::ShakeRotation(obj, CameraShake()).OnComplete(Note("done"));
  float farthest = 0;
  // The shake lasts 0.5 s, or 30 frames. These 29 stay inside it, and the single step after the
  // loop is the one that completes it.
  for (int i = 0; i < 29; ++i) {
    rt.StepFrames(1);
    // Measured from the start rotation, because the shake is added to it: the z angle swings
    // around 5, not around 0.
    const Vec3 d = obj.localEulerAngles() - start;
    for (float axis : {d.x, d.y, d.z}) EXPECT_LE(std::fabs(axis), 1.f + 1e-4f);
    farthest = std::max(farthest, d.Length());
  }
  EXPECT_GT(farthest, 0.5f);  // it did shake
  EXPECT_TRUE(journal.empty());
  rt.StepFrames(1);
  EXPECT_EQ(obj.localEulerAngles(), start);
  EXPECT_EQ(journal, (std::vector<std::string>{"done"}));
}

TEST(TweenShakePath, ShapeForEveryMode) {
  struct Case {
    ShakeRandomness mode;
    bool fadeOut;
  };
  const Case cases[] = {{ShakeRandomness::Full, false},
                        {ShakeRandomness::Full, true},
                        {ShakeRandomness::Harmonic, false},
                        {ShakeRandomness::Harmonic, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.mode == ShakeRandomness::Harmonic ? "harmonic" : "full")
                                      << (c.fadeOut ? " fading" : ""));
    engine::Random random(7);
    ShakeSettings s = CameraShake();
    // A strength other than 1 shows that the unit directions really are scaled by it.
    s.strength = {2, 2, 2};
    s.mode = c.mode;
    s.fadeOut = c.fadeOut;
    const auto path = engine::MakeShakePath(s, random);
    ASSERT_EQ(path.size(), 21u);  // 40 swings a second for 0.5 s
    EXPECT_EQ(path.front(), Vec3{});
    EXPECT_EQ(path.back(), Vec3{});
    const int swings = 20;
    // The first and last points are zero and were checked above, so only the swings between them
    // have a length and a direction.
    for (int i = 1; i < swings; ++i) {
      // Falls evenly from 1 at the first swing to 1/19 at the last. There a fading swing is about
      // 0.105 long, and the harmonic limit is about 6.3 degrees.
      const float remaining = static_cast<float>(swings - i) / (swings - 1);
      // Unit directions scaled by the strength, shrinking when fading.
      EXPECT_NEAR(path[i].Length(), 2 * (c.fadeOut ? remaining : 1), 1e-4) << i;
      // The point before the first swing is the zero start, which has no direction to compare
      // with.
      if (i == 1) continue;
      // Each swing turns away from the opposite of the one before by no more
      // than the randomness, a limit that decays in harmonic mode.
      const float limit = c.mode == ShakeRandomness::Harmonic ? 120 * remaining : 120;
      EXPECT_LE(Angle(path[i], path[i - 1] * -1), limit + 0.05f) << i;
    }
  }
}

TEST(TweenShakePath, NoRandomnessSwingsStraightBackAndForth) {
  engine::Random random(3);
  ShakeSettings s = CameraShake();
  s.randomness = 0;
  const auto path = engine::MakeShakePath(s, random);
  // Starts at 2 and stops before the last point, so neither zero end is paired with a swing.
  // Opposite swings of equal length must cancel out.
  for (std::size_t i = 2; i + 1 < path.size(); ++i) {
    const Vec3 sum = path[i] + path[i - 1];
    EXPECT_LT(sum.Length(), 1e-4) << i;
  }
}

TEST(TweenShakePath, SamplingFollowsThePointsAndClampsProgress) {
  const std::vector<Vec3> path{{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 0}};
  EXPECT_EQ(engine::SampleShakePath(path, 0), Vec3{});
  EXPECT_EQ(engine::SampleShakePath(path, 1.f / 3), (Vec3{1, 0, 0}));
  // Three segments share the progress evenly, so 0.5 is halfway from (1, 0, 0) to (-1, 0, 0),
  // where x passes 0.
  EXPECT_NEAR(engine::SampleShakePath(path, 0.5f).x, 0, 1e-5);
  EXPECT_EQ(engine::SampleShakePath(path, 1), Vec3{});
  EXPECT_EQ(engine::SampleShakePath(path, 1.2f), Vec3{});
  EXPECT_EQ(engine::SampleShakePath(path, -1), Vec3{});
}

TEST(TweenShakeReplay, SameSeedShakesTheSameWay) {
  auto run = [](std::uint64_t seed) {
    engine::RuntimeOptions options;
    options.seed = seed;
    engine::Runtime rt(options, nullptr, nullptr);
    auto& cam = rt.world().CreateObject("camera");
    tween::ShakeRotation(cam, CameraShake());
    // Stops after 7 of the 30 frames, while the shake is still running. At its end any seed would
    // give the start rotation, and the seeds could not be told apart.
    rt.StepFrames(7);
    return cam.localEulerAngles();
  };
  EXPECT_EQ(run(11), run(11));
  EXPECT_NE(run(11), run(12));
}

}  // namespace
