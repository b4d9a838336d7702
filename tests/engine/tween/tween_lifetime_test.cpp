// Tweens and delayed calls against torn-down targets (run under ASan: a
// callback that reached a freed object would be reported), callbacks that add
// and kill tweens during the step, and the capacity warning.
#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::TweenHandle;
using tweentest::Hook;
using tweentest::TweenFixture;
namespace tween = engine::tween;

using TweenLifetime = TweenFixture;
using TweenReentry = TweenFixture;
using Journal = std::vector<std::string>;

TEST_F(TweenLifetime, DestroyedTargetsDropTheirTweensSilently) {
  auto& child = world.CreateObject("child", &obj);
  auto& hook = obj.AddComponent<Hook>();
  Hook* h = &hook;
  engine::GameObject* o = &obj;
  // Every callback writes into the dying objects.
  tween::MoveY(obj, 5, 0.5f).OnComplete([o] { o->SetName("complete"); }).OnKill([o] { o->SetName("kill"); });
  tween::Scale(child, 3, 0.5f).OnKill([&child] { child.SetName("kill"); });
  tween::To(
      hook, [h] { return h->fill; }, [h](float v) { h->fill = v; }, 1, 0.5f)
      .OnKill([h] { h->fill = -1; });
  tween::DelayedCall(
      0.2f, [h] { h->fill = -2; }, h);
  tween::DelayedCall(
      0.2f, [o] { o->SetName("late"); }, o);
  tween::DelayedCall(engine::Runtime::Current().tweens(), 0.2f, Note("unowned"));
  rt.StepFrames(3);
  world.Destroy(&obj);
  rt.StepFrames(1);
  EXPECT_EQ(rt.tweens().ActiveCount(), 1);
  rt.StepFrames(60);
  EXPECT_EQ(journal, (Journal{"unowned"}));
  EXPECT_EQ(rt.tweens().ActiveCount(), 0);
}

TEST_F(TweenLifetime, DestroyedComponentDropsOnlyItsOwnCalls) {
  auto& hook = obj.AddComponent<Hook>();
  tween::DelayedCall(0.1f, Note("owned by the component"), &hook);
  tween::DelayedCall(0.1f, Note("owned by the object"), &obj);
  tween::MoveX(obj, 1, 0.1f).OnComplete(Note("object's tween"));
  world.Destroy(&hook);
  rt.StepFrames(10);
  EXPECT_EQ(journal, (Journal{"owned by the object", "object's tween"}));
}

TEST_F(TweenLifetime, CapacityGrowsWithOneWarningEachTimeItIsPassed) {
  std::vector<std::string> warnings;
  engine::Log::SetEnabled(true);
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view m) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(m);
  });
  rt.tweens().SetCapacity(4, 4);
  int done = 0;
  auto add = [&](int n) {
    for (int i = 0; i < n; ++i) tween::DelayedCall(engine::Runtime::Current().tweens(), 0.05f, [&] { ++done; });
  };
  add(4);
  EXPECT_TRUE(warnings.empty());
  add(1);
  EXPECT_EQ(warnings.size(), 1u);
  add(3);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(rt.tweens().Capacity(), 8);
  add(1);
  EXPECT_EQ(warnings.size(), 2u);
  engine::Log::SetSink({});
  rt.StepFrames(3);
  EXPECT_EQ(done, 9);
  EXPECT_EQ(rt.tweens().ActiveCount(), 0);
}

TEST_F(TweenReentry, ACallbackKillsATweenLaterInTheStep) {
  auto& other = world.CreateObject("other");
  TweenHandle victim;
  tween::DelayedCall(engine::Runtime::Current().tweens(), 0.05f, [&] {
    journal.push_back("killer");
    victim.Kill();
  });
  victim = tween::MoveY(other, 10, 1).SetEase(Ease::Linear).OnKill(Note("victim killed"));
  rt.StepFrames(2);
  const float y = other.position().y;
  rt.StepFrames(1);  // the killer fires before the victim's turn in this step
  EXPECT_EQ(journal, (Journal{"killer", "victim killed"}));
  EXPECT_EQ(other.position().y, y);
}

TEST_F(TweenReentry, KillingItselfFromItsCallbacksRunsEachOnce) {
  TweenHandle self;
  self = tween::MoveY(obj, 1, 0.05f)
             .OnComplete([&] {
               journal.push_back("complete");
               self.Kill(true);
             })
             .OnKill([&] {
               journal.push_back("kill");
               self.Kill();
             });
  rt.StepFrames(5);
  EXPECT_EQ(journal, (Journal{"complete", "kill"}));
}

TEST_F(TweenReentry, AFallReplacedFromItsOwnKillCallback) {
  // A falling container asked to fall again: the running fall is killed, its
  // kill step puts it on that fall's landing row, and the next fall starts.
  obj.SetPosition({0, 8, 0});
  TweenHandle fall;
  auto startFall = [&](float to) {
    fall.Kill();
    fall = tween::MoveY(obj, to, 0.11f).SetEase(Ease::OutBounce).OnKill([this, to] {
      obj.SetPosition({0, to, 0});
      journal.push_back("landed " + std::to_string(static_cast<int>(to)));
    });
  };
  startFall(5);
  rt.StepFrames(3);
  startFall(2);
  EXPECT_EQ(obj.position().y, 5.f);
  rt.StepFrames(1);
  EXPECT_LT(obj.position().y, 5.f);
  rt.StepFrames(6);
  EXPECT_EQ(obj.position().y, 2.f);
  EXPECT_EQ(journal, (Journal{"landed 5", "landed 2"}));
  EXPECT_FALSE(fall.IsActive());
}

TEST_F(TweenReentry, CallbacksChainNewCallsThroughReusedRooms) {
  // Each call, when it fires, schedules the next link of its chain from inside
  // the step; the rooms of finished calls are reused by later links.
  std::vector<int> links(20, 0);
  std::function<void(int)> link = [&](int chain) {
    if (++links[chain] < 5) tween::DelayedCall(engine::Runtime::Current().tweens(), 0.02f, [&, chain] { link(chain); });
  };
  for (int c = 0; c < 20; ++c) tween::DelayedCall(engine::Runtime::Current().tweens(), 0.02f, [&, c] { link(c); });
  rt.StepFrames(4);
  EXPECT_EQ(links, std::vector<int>(20, 2));
  rt.StepFrames(20);
  EXPECT_EQ(links, std::vector<int>(20, 5));
  EXPECT_EQ(rt.tweens().ActiveCount(), 0);
}

TEST_F(TweenReentry, TargetDestroyedAtOnceFromACallback) {
  auto& victim = world.CreateObject("victim");
  tween::DelayedCall(engine::Runtime::Current().tweens(), 0.05f, [&] { world.DestroyImmediate(&victim); });
  tween::MoveY(victim, 3, 1).OnKill(Note("victim"));
  tween::DelayedCall(
      0.05f, [&victim] { victim.SetName("late"); }, &victim);
  rt.StepFrames(10);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(rt.tweens().ActiveCount(), 0);
}

}  // namespace
