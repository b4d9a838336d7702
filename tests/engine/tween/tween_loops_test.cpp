// Loops (counted and endless, restart and yoyo) and the two clocks.
#include <gtest/gtest.h>

#include <map>

#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using tweentest::TweenFixture;
namespace tween = engine::tween;

using TweenLoops = TweenFixture;
using TweenClocks = TweenFixture;

// A yoyo loop runs backwards after each forward pass, so one full swing is two loops, 30 frames at
// 15 frames a loop.
TEST_F(TweenLoops, EndlessYoyoSwingsBetweenStartAndEndAndNeverCompletes) {
  // The selected item's pulse: scale 1 -> 0.4 over 0.25 s, back and forth.
  auto h = tween::Scale(obj, 0.4f, 0.25f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
  h.OnComplete(Note("complete")).OnKill(Note("kill"));
  rt.StepFrames(15);
  EXPECT_NEAR(obj.localScale().x, 0.4f, 1e-3);
  rt.StepFrames(8);  // 23 frames: on the way back
  // Eight of the 15 return frames are done, so the scale is 0.4 + 0.6 * 8 / 15 = 0.72.
  EXPECT_NEAR(obj.localScale().x, 0.4f + 0.6f * 8 / 15, 1e-3);
  rt.StepFrames(7);
  EXPECT_NEAR(obj.localScale().x, 1.f, 1e-3);
  // 600 frames are 40 more loops. The handle staying active with an empty journal shows that
  // neither callback runs at a loop boundary.
  rt.StepFrames(600);
  EXPECT_TRUE(h.IsActive());
  EXPECT_TRUE(journal.empty());
  const float y = obj.localScale().y;
  EXPECT_GE(y, 0.4f - 1e-4);
  EXPECT_LE(y, 1.f + 1e-4);
  // A plain Kill runs the kill callback and leaves the completion callback unrun.
  h.Kill();
  EXPECT_EQ(journal, (std::vector<std::string>{"kill"}));
}

// An even yoyo count ends back at the start value 1 and an odd one at the target 0.4, while
// restart ends at the target whatever the count.
TEST_F(TweenLoops, CountedLoopsEndOnTheRightValueInTheRightFrame) {
  struct Case {
    int loops;
    LoopType type;
    int lastFrame;  // 0.25 s a loop = 15 frames
    float endValue;
  };
  const Case cases[] = {
      {2, LoopType::Yoyo, 30, 1.f},
      {3, LoopType::Yoyo, 45, 0.4f},
      {3, LoopType::Restart, 45, 0.4f},
      {1, LoopType::Yoyo, 15, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
    journal.clear();
    // The tween starts from the current scale, so without this reset a case that follows one
    // ending at 0.4 would have no distance to cover.
    obj.SetLocalScale(engine::Vec3::One());
    tween::Scale(obj, 0.4f, 0.25f).SetLoops(c.loops, c.type).OnComplete(Note("complete"));
    // Stopping one frame short catches both an early finish and a completion reported per loop
    // instead of once for the whole tween.
    rt.StepFrames(c.lastFrame - 1);
    EXPECT_TRUE(journal.empty());
    rt.StepFrames(1);
    EXPECT_EQ(journal.size(), 1u);
    // The comparison is exact: the last frame has to land on the end value itself, with no
    // rounding left over from the easing.
    EXPECT_EQ(obj.localScale().x, c.endValue);
  }
}

TEST_F(TweenLoops, RestartBeginsEachLoopAtTheStartValue) {
  obj.SetPosition({0, 0, 0});
  tween::MoveX(obj, 3, 0.25f).SetLoops(2, LoopType::Restart).SetEase(Ease::Linear);
  rt.StepFrames(14);
  EXPECT_NEAR(obj.position().x, 3.f * 14 / 15, 1e-3);
  // Frame 15 ends the first loop at 3 and frame 16 is 1/15 into the second, so x is 0.2. A yoyo
  // would read 2.8 here.
  rt.StepFrames(2);  // one frame into the second loop
  EXPECT_NEAR(obj.position().x, 3.f / 15, 1e-3);
}

TEST_F(TweenLoops, InvalidLoopCountPlaysOnceWithAWarning) {
  std::vector<std::string> warnings;
  engine::Log::SetEnabled(true);
  engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { warnings.emplace_back(m); });
  tween::MoveX(obj, 1, 0.1f).SetLoops(0).OnComplete(Note("complete"));
  // The warning is issued inside SetLoops, so the sink can be removed before the tween plays. It
  // refers to the local vector and must not outlive it.
  engine::Log::SetSink({});
  EXPECT_EQ(warnings.size(), 1u);
  rt.StepFrames(6);
  EXPECT_EQ(journal.size(), 1u);
}

// The two kinds have opposite defaults: a tween follows the scaled clock unless SetUpdate(true) is
// called, and a delayed call follows the unscaled one unless SetUpdate(false) is called.
TEST_F(TweenClocks, PausedGameTimeHoldsScaledTweensButNotUnscaledOnes) {
  rt.time().timeScale = 0;
  auto& other = world.CreateObject("other");
  tween::MoveY(obj, 5, 0.2f).OnComplete(Note("scaled"));
  tween::MoveY(other, 5, 0.2f).SetUpdate(true).OnComplete(Note("unscaled tween"));
  tween::DelayedCall(engine::Runtime::Current().tweens(), 0.1f, Note("delayed call"));
  tween::DelayedCall(engine::Runtime::Current().tweens(), 0.1f, Note("scaled delayed call")).SetUpdate(false);
  rt.StepFrames(12);
  EXPECT_EQ(obj.position().y, 0.f);
  EXPECT_EQ(other.position().y, 5.f);
  // The delayed call comes first because 0.1 s is reached at frame 6 and the 0.2 s tween ends at
  // frame 12.
  EXPECT_EQ(journal, (std::vector<std::string>{"delayed call", "unscaled tween"}));
  rt.time().timeScale = 1;
  rt.StepFrames(12);
  EXPECT_EQ(obj.position().y, 5.f);
  EXPECT_EQ(journal.size(), 4u);
}

// The expected count rounds up to whole frames: 0.02 s is 1.2 steps, so it fires on the second. A
// zero delay still waits for the next frame instead of firing at once.
TEST_F(TweenClocks, DelayedCallFiresOnTheFirstFrameThatReachesItsDelay) {
  struct Case {
    float seconds;
    float frameLength;
    int frames;
  };
  constexpr float kStep = engine::Runtime::kFixedStep;
  const Case cases[] = {
      {0.02f, kStep, 2},
      {0.1f, kStep, 6},
      {0.75f, kStep, 45},
      {1.25f, kStep, 75},
      {0.f, kStep, 1},
      // Three frames of 0.1f fall a hair short of 0.3f in float arithmetic.
      {0.3f, 0.1f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    rt.Frame(c.frameLength);
    const std::int64_t made = frame();
    std::int64_t fired = -1;
    tween::DelayedCall(engine::Runtime::Current().tweens(), c.seconds, [&] { fired = frame(); });
    // The two spare frames let a late call record its real frame, so a failure shows how late it
    // was. A call that doesn't fire leaves -1.
    for (int i = 0; i < c.frames + 2; ++i) rt.Frame(c.frameLength);
    EXPECT_EQ(fired - made, c.frames);
  }
}

TEST_F(TweenClocks, FirstAdvanceIsTheFrameAfterTheOneItWasMadeIn) {
  // Made before the tween step (an update), during it (a callback) and after
  // it (a teardown at the end of the frame): each fires 6 frames later.
  auto& hook = obj.AddComponent<tweentest::Hook>();
  // Frame numbers by place of scheduling: first is when the call was made, second when it fired. A
  // call that doesn't fire leaves second at 0, which fails the difference check below.
  std::map<std::string, std::pair<std::int64_t, std::int64_t>> madeAndFired;
  auto schedule = [&](const std::string& where) {
    madeAndFired[where].first = frame();
    // The call has no owner, so destroying the hook's object doesn't drop it.
    tween::DelayedCall(engine::Runtime::Current().tweens(), 0.1f, [&, where] { madeAndFired[where].second = frame(); });
  };
  rt.StepFrames(2);
  hook.onUpdate = [&] {
    hook.onUpdate = nullptr;
    schedule("update");
    // The zero-delay call fires in the following frame's tween step, which puts its own
    // schedule("callback") inside that step.
    tween::DelayedCall(engine::Runtime::Current().tweens(), 0, [&] { schedule("callback"); });
  };
  hook.onDestroy = [&] { schedule("teardown"); };
  rt.StepFrames(1);
  world.Destroy(&obj);
  rt.StepFrames(1);
  rt.StepFrames(10);
  ASSERT_EQ(madeAndFired.size(), 3u);
  for (const auto& [where, frames] : madeAndFired) {
    SCOPED_TRACE(where);
    EXPECT_EQ(frames.second - frames.first, 6);
  }
}

}  // namespace
