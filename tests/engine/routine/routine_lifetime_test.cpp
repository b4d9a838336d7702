// When routines stop and what happens to their frames: stopping by handle, by
// owner teardown and by deactivation, the runtime going away with routines
// still waiting, and routines that start and stop others while the runner
// resumes them. Tracker counts show that every frame was destroyed; the
// sanitizers show that nothing was touched afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/frame_stamps.h"
#include "engine/services/log_capture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using testing_support::FrameStamps;
using testing_support::NoteAround;
using testing_support::Tracker;

class Owner : public Component {};

// Notes "<tag>" at step 5 of every frame, holding a tracker, inside a child
// that holds another.
Routine TickChild(FrameStamps* s, std::string tag) {
  // Lives in the coroutine frame, so it is counted from the first run of the body until the frame
  // is destroyed.
  Tracker t;
  for (;;) {
    co_await engine::WaitNextFrame();
    s->Note(tag);
  }
}

// Makes a parent and child pair that never ends by itself. Each running one accounts for two
// trackers, which is where the even counts in the tests come from.
Routine Ticking(FrameStamps* s, std::string tag) {
  Tracker t;
  co_await TickChild(s, std::move(tag));
}

// Leaves out the two marker routines that FrameStamps starts, so tests count their own routines
// only.
std::size_t Running(FrameStamps& s) { return s.rt.routines().RunningCount() - FrameStamps::kMarkers; }

class RoutineLifetime : public ::testing::Test {
 protected:
  void SetUp() override { Tracker::live = 0; }
  void TearDown() override {
    // The runtime has to go first: routines a test left waiting are destroyed with it, and only
    // then must the count be zero.
    s.reset();
    EXPECT_EQ(Tracker::live, 0) << "a routine frame outlived its runtime";
  }

  std::unique_ptr<FrameStamps> s = std::make_unique<FrameStamps>();
};

// The handle names the outer routine, yet the child suspended inside it must go too: both trackers
// vanish during Stop, without waiting for another frame.
TEST_F(RoutineLifetime, StoppingAWaitingRoutineDestroysItAndTheChildItAwaits) {
  const auto handle = engine::Runtime::Current().routines().StartRoutine(nullptr, Ticking(s.get(), "tick"));
  s->rt.StepFrames(2);
  EXPECT_TRUE(handle.IsRunning());
  EXPECT_EQ(Tracker::live, 2);
  handle.Stop();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(Tracker::live, 0);
  EXPECT_EQ(Running(*s), 0u);
  s->rt.StepFrames(2);
  EXPECT_EQ(s->journal, (std::vector<std::string>{"tick@1.5", "tick@2.5"}));
  handle.Stop();  // a second stop does nothing
}

// Destroy takes effect at the end of the next frame stepped, so the routine still ticks in frame
// 3. DestroyImmediate and deactivation stop it on the spot, leaving 2.5 as the last tick.
// Disabling the component does not stop it, and it ticks through to 6.5.
TEST_F(RoutineLifetime, OwnerTeardownAndDeactivationStopTheOwnersRoutines) {
  struct Case {
    const char* name;
    std::function<void(engine::World&, GameObject& parent, GameObject& object, Owner& owner)> act;
    std::string lastTick;  // acted on between frames 2 and 3; stepped to frame 6
    bool running;
  };
  const std::vector<Case> cases = {
      {"destroy the component", [](auto& w, auto&, auto&, auto& c) { w.Destroy(&c); }, "tick@3.5", false},
      {"destroy its object", [](auto& w, auto&, auto& o, auto&) { w.Destroy(&o); }, "tick@3.5", false},
      {"destroy a parent", [](auto& w, auto& p, auto&, auto&) { w.Destroy(&p); }, "tick@3.5", false},
      {"destroy at once", [](auto& w, auto&, auto& o, auto&) { w.DestroyImmediate(&o); }, "tick@2.5", false},
      {"deactivate its object", [](auto&, auto&, auto& o, auto&) { o.SetActive(false); }, "tick@2.5", false},
      {"deactivate a parent", [](auto&, auto& p, auto&, auto&) { p.SetActive(false); }, "tick@2.5", false},
      {"disable the component", [](auto&, auto&, auto&, auto& c) { c.SetEnabled(false); }, "tick@6.5", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tracker::live = 0;
    {
      // The scope ends the runtime before the last check of the case. The disabled component's
      // routine is still running then, and its two trackers are freed only by that.
      FrameStamps f;
      auto& world = f.rt.world();
      auto& parent = world.CreateObject("parent");
      auto& object = world.CreateObject("object", &parent);
      auto& owner = object.AddComponent<Owner>();
      const auto handle = engine::StartRoutine(&owner, Ticking(&f, "tick"));
      f.rt.StepFrames(2);
      c.act(world, parent, object, owner);
      f.rt.StepFrames(4);
      EXPECT_EQ(f.journal.back(), c.lastTick);
      EXPECT_EQ(handle.IsRunning(), c.running);
      EXPECT_EQ(Tracker::live, c.running ? 2 : 0);
    }
    EXPECT_EQ(Tracker::live, 0);
  }
}

// Deactivation ends the routine for good and does not pause it. The single tick from frame 1 stays
// the only one, even though two frames are stepped after the object is active again.
TEST_F(RoutineLifetime, ReactivatedObjectDoesNotGetItsRoutinesBack) {
  auto& object = s->rt.world().CreateObject("object");
  auto& owner = object.AddComponent<Owner>();
  const auto handle = engine::StartRoutine(&owner, Ticking(s.get(), "tick"));
  s->rt.StepFrames(1);
  object.SetActive(false);
  s->rt.StepFrames(1);
  object.SetActive(true);
  s->rt.StepFrames(2);
  EXPECT_EQ(s->journal, (std::vector<std::string>{"tick@1.5"}));
  EXPECT_FALSE(handle.IsRunning());
}

// Both refusals return a handle that is not running, and each logs one line.
TEST_F(RoutineLifetime, InactiveOwnerOrEmptyRoutineIsRefused) {
  testing_support::LogCapture log;
  auto& object = s->rt.world().CreateObject("sleeper");
  auto& owner = object.AddComponent<Owner>();
  object.SetActive(false);
  const auto refused = engine::StartRoutine(&owner, Ticking(s.get(), "tick"));
  EXPECT_FALSE(refused.IsRunning());
  EXPECT_EQ(Tracker::live, 0);  // never ran, frame freed
  EXPECT_EQ(Running(*s), 0u);

  Routine routine = Ticking(s.get(), "tick");
  // The move leaves the variable empty, which makes the next start the empty case while this one
  // runs.
  engine::Runtime::Current().routines().StartRoutine(nullptr, std::move(routine));
  EXPECT_FALSE(engine::Runtime::Current().routines().StartRoutine(nullptr, std::move(routine)).IsRunning());
  EXPECT_EQ(Running(*s), 1u);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].find("'sleeper' is inactive"), std::string::npos);
  EXPECT_NE(log.lines()[1].find("empty"), std::string::npos);
}

TEST_F(RoutineLifetime, StopAllStopsOnlyThatOwnersRoutines) {
  auto& a = s->rt.world().CreateObject("a").AddComponent<Owner>();
  auto& b = s->rt.world().CreateObject("b").AddComponent<Owner>();
  const auto a1 = engine::StartRoutine(&a, Ticking(s.get(), "a1"));
  const auto a2 = engine::StartRoutine(&a, Ticking(s.get(), "a2"));
  const auto b1 = engine::StartRoutine(&b, Ticking(s.get(), "b1"));
  const auto unowned = engine::Runtime::Current().routines().StartRoutine(nullptr, Ticking(s.get(), "unowned"));
  engine::StopAllRoutines(&a);
  EXPECT_FALSE(a1.IsRunning());
  EXPECT_FALSE(a2.IsRunning());
  EXPECT_TRUE(b1.IsRunning());
  EXPECT_TRUE(unowned.IsRunning());
  // Two trackers each for "b1" and the unowned routine; the four of "a1" and "a2" are gone.
  EXPECT_EQ(Tracker::live, 4);

  testing_support::LogCapture log;
  engine::StopAllRoutines(nullptr);  // refused: would read as "every unowned routine"
  EXPECT_TRUE(unowned.IsRunning());
  EXPECT_EQ(log.lines().size(), 1u);
}

// Covers a routine with an owner, one without, and one whose wait is far from over. The last holds
// no tracker, so the four counted below belong to the two ticking ones.
TEST_F(RoutineLifetime, RuntimeGoingAwayDestroysEveryWaitingRoutine) {
  RoutineHandle owned, unowned, longWait;
  {
    FrameStamps f;
    auto& owner = f.rt.world().CreateObject("o").AddComponent<Owner>();
    owned = engine::StartRoutine(&owner, Ticking(&f, "owned"));
    unowned = engine::Runtime::Current().routines().StartRoutine(nullptr, Ticking(&f, "unowned"));
    longWait =
        engine::Runtime::Current().routines().StartRoutine(nullptr, NoteAround(&f, "long", engine::WaitSeconds(100)));
    f.rt.StepFrames(2);
    EXPECT_EQ(Tracker::live, 4);
  }
  EXPECT_EQ(Tracker::live, 0);
  // Handles outlive the runtime safely.
  EXPECT_FALSE(owned.IsRunning());
  EXPECT_FALSE(unowned.IsRunning());
  // Stopping through a handle whose runtime is gone must do nothing.
  longWait.Stop();
}

// ---- Routines that start and stop others while the runner resumes them ----

Routine StartsAnother(FrameStamps* s) {
  co_await engine::WaitNextFrame();
  s->Note("a");
  engine::Runtime::Current().routines().StartRoutine(nullptr, NoteAround(s, "b", engine::WaitNextFrame()));
  s->Note("a.after");
}

// "b" runs up to its first wait inside the StartRoutine call, so "b.begin" falls between the notes
// of "a". Its wait for the next frame is not met by the step still in progress in frame 1; it ends
// in frame 2.
TEST_F(RoutineLifetime, RoutineStartedDuringAStepRunsAtOnceAndWaitsForTheNextFrame) {
  engine::Runtime::Current().routines().StartRoutine(nullptr, StartsAnother(s.get()));
  s->rt.StepFrames(3);
  EXPECT_EQ(s->journal, (std::vector<std::string>{"a@1.5", "b.begin@1.5", "a.after@1.5", "b.end@2.5"}));
}

// The targets come by pointer because they are read when the routine resumes, not when it starts.
// That lets a test fill in handles, this routine's own among them, after all of them are started.
Routine StopsOnStep(FrameStamps* s, std::string tag, std::vector<RoutineHandle>* targets, int startCount) {
  co_await engine::WaitNextFrame();
  s->Note(tag);
  // A routine that stops itself here is not cut off at once. It runs on to its next co_await, so
  // the ".after" note is made and the ".again" note is not.
  for (const auto& t : *targets) t.Stop();
  for (int i = 0; i < startCount; ++i) engine::Runtime::Current().routines().StartRoutine(nullptr, Ticking(s, "new"));
  s->Note(tag + ".after");
  co_await engine::WaitNextFrame();
  s->Note(tag + ".again");
}

// Changes the set of routines while the runner is going through it, in three ways: one already
// resumed in this step, one whose turn is still to come, and the one that is running.
TEST_F(RoutineLifetime, StopsAndStartsDuringAStep) {
  // "x" stops the routines named in its targets at step 5 of frame 1.
  std::vector<RoutineHandle> targets;
  const auto early = engine::Runtime::Current().routines().StartRoutine(nullptr, Ticking(s.get(), "early"));
  const auto x = engine::Runtime::Current().routines().StartRoutine(nullptr, StopsOnStep(s.get(), "x", &targets, 50));
  const auto late = engine::Runtime::Current().routines().StartRoutine(nullptr, Ticking(s.get(), "late"));
  // Filled only now, since a handle exists once its routine has started. No frame has been
  // stepped, so "x" has not read the list yet.
  targets = {early, late, x};  // one that already ran, one still to come, itself
  s->rt.StepFrames(2);
  // "late" never resumes; "x" goes on to its next wait and ends there; the
  // fifty new routines start at once and resume from frame 2 on.
  std::vector<std::string> expected = {"early@1.5", "x@1.5", "x.after@1.5"};
  for (int i = 0; i < 50; ++i) expected.push_back("new@2.5");
  EXPECT_EQ(s->journal, expected);
  EXPECT_FALSE(early.IsRunning());
  EXPECT_FALSE(late.IsRunning());
  EXPECT_FALSE(x.IsRunning());
  EXPECT_EQ(Running(*s), 50u);
  // Two for each of the fifty new routines, and none left from the three that were stopped.
  EXPECT_EQ(Tracker::live, 100);
}

// Its destructor stops another routine: teardown code that reaches back into
// the runner.
struct StopOnDestroy {
  RoutineHandle target;
  ~StopOnDestroy() { target.Stop(); }
};

// The guard is a local of a routine that never ends by itself, so its destructor runs when the
// runner destroys the frame, in the middle of a stop.
Routine Guarded(RoutineHandle other) {
  StopOnDestroy guard{other};
  for (;;) co_await engine::WaitEndOfFrame();
}

// When the owner is torn down, one guard stops a sibling that the same teardown is stopping, and
// the other stops a routine without an owner. Nothing else stops the unowned one, so its end shows
// that the guard's call took effect. A frame may therefore be destroyed while the runner is still
// destroying another.
TEST_F(RoutineLifetime, FrameDestructorsMayStopOtherRoutines) {
  auto& owner = s->rt.world().CreateObject("o").AddComponent<Owner>();
  const auto sibling = engine::StartRoutine(&owner, Ticking(s.get(), "sibling"));
  const auto unowned = engine::Runtime::Current().routines().StartRoutine(nullptr, Ticking(s.get(), "unowned"));
  engine::StartRoutine(&owner, Guarded(sibling));
  engine::StartRoutine(&owner, Guarded(unowned));
  s->rt.StepFrames(1);
  s->rt.world().Destroy(&owner.gameObject());
  s->rt.StepFrames(2);
  EXPECT_FALSE(sibling.IsRunning());
  EXPECT_FALSE(unowned.IsRunning());
  EXPECT_EQ(Running(*s), 0u);
  EXPECT_EQ(Tracker::live, 0);
}

Routine DestroysOwnObject(FrameStamps* s, GameObject* object) {
  co_await engine::WaitNextFrame();
  // Only marks the object for the end of the frame, so the routine, owned by a component of this
  // object, can go on using it up to there.
  object->world().Destroy(object);
  s->Note("destroyed");
  co_await engine::WaitEndOfFrame();
  s->Note("end of frame");  // the object is torn down only after this step
  co_await engine::WaitNextFrame();
  s->Note("never");
}

// The routine gets through two more notes after asking for the destruction, the second at step 7
// of frame 1. The teardown follows in the same frame, so the wait for frame 2 is never met and
// "never" is not noted.
TEST_F(RoutineLifetime, RoutineThatDestroysItsOwnerRunsUntilTheTeardown) {
  auto& object = s->rt.world().CreateObject("o");
  engine::StartRoutine(&object.AddComponent<Owner>(), DestroysOwnObject(s.get(), &object));
  s->rt.StepFrames(3);
  EXPECT_EQ(s->journal, (std::vector<std::string>{"destroyed@1.5", "end of frame@1.7"}));
  EXPECT_EQ(Running(*s), 0u);
}

}  // namespace
