// Completion and kill callbacks, Kill(true) against Kill(false), weak handles,
// killing all tweens of a target.
#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::TweenHandle;
using tweentest::TweenFixture;
namespace tween = engine::tween;

using TweenCallbacks = TweenFixture;
using Journal = std::vector<std::string>;

// Runs tweens frame by frame at 60 frames a second and checks where the target lands, which
// callbacks run and in what order, and what a handle may still do afterwards. The journal collects
// callback names, so a missing, repeated or misplaced callback shows up as a different list. Here
// 0.1 s is 6 frames: after 5 the tween is five sixths of the way and silent, and the sixth lands
// it, runs complete, then kill. The handle already reads inactive inside the complete callback.
TEST_F(TweenCallbacks, CompletionLandsExactlyThenRunsCompleteThenKill) {
  obj.SetPosition({2, 0.1f, 0});
  bool activeInCallback = true;
  TweenHandle h;
  h = tween::MoveY(obj, 0.3f, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
    activeInCallback = h.IsActive();
    journal.push_back("complete");
  });
  h.OnKill(Note("kill"));
  rt.StepFrames(5);
  EXPECT_NEAR(obj.position().y, 0.1f + 0.2f * 5 / 6, 1e-4);
  EXPECT_TRUE(h.IsActive());
  EXPECT_TRUE(journal.empty());
  rt.StepFrames(1);
  EXPECT_EQ(obj.position().y, 0.3f);  // exactly, not within float error
  EXPECT_EQ(obj.position().x, 2.f);
  EXPECT_EQ(journal, (Journal{"complete", "kill"}));
  EXPECT_FALSE(activeInCallback);
  EXPECT_FALSE(h.IsActive());
  rt.StepFrames(10);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TweenCallbacks, KillWithOrWithoutCompleting) {
  struct Case {
    const char* name;
    int framesBefore;
    bool complete;
    // Zero is a real expectation here, for a tween killed before it moved anything, so the marker
    // for "unchanged" has to be negative.
    float expectedY;  // < 0: wherever the tween had got to
    Journal expected;
  };
  const Case cases[] = {
      {"kill before it ran", 0, false, 0, {"kill"}},
      {"kill midway", 3, false, -1, {"kill"}},
      {"complete before it ran", 0, true, 4, {"complete", "kill"}},
      {"complete midway", 3, true, 4, {"complete", "kill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    obj.SetPosition({0, 0, 0});
    auto h = tween::MoveY(obj, 4, 0.5f).OnComplete(Note("complete")).OnKill(Note("kill"));
    rt.StepFrames(c.framesBefore);
    // Read before the kill, as this is the value a kill without completion must leave in place.
    const float before = obj.position().y;
    h.Kill(c.complete);
    EXPECT_EQ(obj.position().y, c.expectedY < 0 ? before : c.expectedY);
    EXPECT_EQ(journal, c.expected);
    EXPECT_FALSE(h.IsActive());
    const float after = obj.position().y;
    // Longer than the tween's 30 frames, so one that had survived the kill would move the object
    // or add to the journal.
    rt.StepFrames(40);
    EXPECT_EQ(obj.position().y, after);
    EXPECT_EQ(journal, c.expected);
  }
}

TEST_F(TweenCallbacks, StaleHandleNeverReachesALaterTween) {
  auto first = tween::MoveY(obj, 1, 0.05f).OnKill(Note("first"));
  // 0.05 s is 3 frames, so the first tween has just finished and logged its kill.
  rt.StepFrames(3);
  ASSERT_FALSE(first.IsActive());
  // The finished tween's room is reused by the next one.
  auto second = tween::MoveX(obj, 1, 1).OnKill(Note("second"));
  first.Kill(true);
  first.Kill(false);
  // If any of these reached the second tween, "wrong" would appear in the journal or the tween
  // would not end after its 60 frames.
  first.SetLoops(-1).OnComplete(Note("wrong")).OnKill(Note("wrong"));
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(journal, (Journal{"first"}));
  rt.StepFrames(60);
  EXPECT_EQ(journal, (Journal{"first", "second"}));
  EXPECT_EQ(obj.position().x, 1.f);
}

TEST_F(TweenCallbacks, EmptyHandleIsInactiveAndIgnoresEverything) {
  TweenHandle h;
  EXPECT_FALSE(h.IsActive());
  h.Kill(true);
  // Each setter must return a usable handle even when there is no tween behind it, or the chain
  // would break.
  h.SetEase(Ease::OutBack).SetLoops(3).SetUpdate(true).OnComplete(Note("x")).OnKill(Note("x"));
  rt.StepFrames(2);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TweenCallbacks, HandleOutlivingTheFacilityIsHarmless) {
  TweenHandle h;
  {
    // The inner runtime and its tweens end with this block, while the handle declared outside
    // lives on and must find out that its tween is gone.
    engine::Runtime inner({}, nullptr, nullptr);
    auto& o = inner.world().CreateObject("o");
    h = tween::MoveY(o, 1, 1);
    EXPECT_TRUE(h.IsActive());
  }
  EXPECT_FALSE(h.IsActive());
  h.Kill(true);
}

TEST_F(TweenCallbacks, KillOfATargetEndsOnlyItsTweens) {
  auto& other = world.CreateObject("other");
  tween::MoveY(obj, 5, 1).OnComplete(Note("y done")).OnKill(Note("y"));
  tween::Scale(obj, 2, 1).OnKill(Note("scale"));
  auto keep = tween::MoveY(other, 5, 1).OnKill(Note("other"));
  rt.StepFrames(2);
  // Passing true completes both tweens, so the values jump to their ends. The scale tween has no
  // complete callback and logs only its kill. The result counts the tweens ended, which is why a
  // second call gives 0.
  EXPECT_EQ(tween::Kill(obj, true), 2);
  EXPECT_EQ(journal, (Journal{"y done", "y", "scale"}));
  EXPECT_EQ(obj.position().y, 5.f);
  EXPECT_EQ(obj.localScale(), (engine::Vec3{2, 2, 2}));
  EXPECT_TRUE(keep.IsActive());
  EXPECT_EQ(tween::Kill(obj), 0);
}

TEST_F(TweenCallbacks, EaseSettingShapesTheMotion) {
  // Out-back passes the end value on the way; the default ease never does.
  auto peak = [&](bool outBack) {
    // Both runs need the same start. Without this the second would begin at 2, its end value, and
    // show no motion.
    obj.SetLocalScale(engine::Vec3::One());
    auto h = tween::Scale(obj, 2, 0.5f);
    if (outBack) h.SetEase(Ease::OutBack);
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
      rt.StepFrames(1);
      highest = std::max(highest, obj.localScale().x);
    }
    EXPECT_EQ(obj.localScale().x, 2.f);
    return highest;
  };
  // Out-back overshoots by about 10 % of the distance, here from 1 to 2, so the peak is near 2.1.
  // The lower bound leaves room for frames that miss the exact top.
  EXPECT_GT(peak(true), 2.05f);
  EXPECT_EQ(peak(false), 2.f);
}

TEST_F(TweenCallbacks, ValueTweenOfAComponentField) {
  auto& hook = obj.AddComponent<tweentest::Hook>();
  hook.fill = 0.25f;
  tween::To(
      hook, [&] { return hook.fill; }, [&](float v) { hook.fill = v; }, 1.f, 1.f)
      .SetEase(Ease::Linear)
      .OnComplete(Note("filled"));
  rt.StepFrames(30);
  // Halfway through the second: 0.25 + 0.75 * 0.5 = 0.625.
  EXPECT_NEAR(hook.fill, 0.625f, 1e-4);
  rt.StepFrames(30);
  EXPECT_EQ(hook.fill, 1.f);
  EXPECT_EQ(journal, (Journal{"filled"}));
}

TEST_F(TweenCallbacks, StartValueIsReadAtTheFirstAdvance) {
  obj.SetPosition({0, 0, 0});
  tween::MoveY(obj, 10, 1).SetEase(Ease::Linear);
  obj.SetPosition({0, 4, 0});  // moved after the tween was made, same frame
  rt.StepFrames(30);
  // Halfway from 4 to 10 is 7. A start value read when the tween was made would give 5.
  EXPECT_NEAR(obj.position().y, 7.f, 1e-3);
}

}  // namespace
