// Ease curves: exact ends, published values of the standard curves.
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Ease;
using engine::EaseValue;

// Checks the ease curves as plain functions from progress to value, with no runtime: first the
// ends of each curve, then sample points, then the range of the two curves that do more than rise
// smoothly. The list is kept by hand, so a new curve gets its end points checked only once it is
// added here.
constexpr Ease kAll[] = {Ease::Default, Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::OutBounce};

TEST(TweenEase, EveryCurveIsExactlyZeroAtStartAndOneAtEnd) {
  for (Ease e : kAll) {
    SCOPED_TRACE(static_cast<int>(e));
    // Compared without tolerance, since a tween must land exactly on its end value. Progress
    // outside 0 to 1 is clamped.
    EXPECT_EQ(EaseValue(e, 0), 0.f);
    EXPECT_EQ(EaseValue(e, 1), 1.f);
    EXPECT_EQ(EaseValue(e, -0.5f), 0.f);
    EXPECT_EQ(EaseValue(e, 1.5f), 1.f);
  }
}

TEST(TweenEase, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The four OutBounce samples fall in the curve's four separate arcs, which meet at 1/2.75,
  // 2/2.75 and 2.5/2.75. Default must match OutQuad: 1 - 0.5 * 0.5 = 0.75.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::OutQuad, 0.5f, 0.75f},        {Ease::Default, 0.5f, 0.75f},
      {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InOutSine, 0.25f, 0.146447f}, {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutBounce, 0.25f, 0.472656f}, {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::OutBounce, 0.8f, 0.94f},
      {Ease::OutBounce, 0.95f, 0.984531f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.ease) << " at " << c.t);
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5);
  }
}

TEST(TweenEase, OutBackOvershootsAndOutBounceStaysWithinRange) {
  float backPeak = 0;
  for (int i = 0; i <= 100; ++i) {
    const float t = i / 100.f;
    // The peak lies near t = 0.58, so steps of 0.01 come close enough for the tolerance below.
    backPeak = std::max(backPeak, EaseValue(Ease::OutBack, t));
    const float bounce = EaseValue(Ease::OutBounce, t);
    EXPECT_GE(bounce, 0.f);
    EXPECT_LE(bounce, 1.f);
  }
  // The 1.70158 overshoot peaks 10 % past the end.
  EXPECT_NEAR(backPeak, 1.1f, 2e-3);
}

}  // namespace
