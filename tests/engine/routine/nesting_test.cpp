// Routines awaiting routines: the child runs at once, the parent goes on in the
// step in which the child ends, and routines resume in the order they started.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routine/frame_stamps.h"
#include "engine/services/log_capture.h"

namespace {

using engine::Routine;
using testing_support::FrameStamps;
using testing_support::NoteAround;
using testing_support::Tracker;

// The wait is in the leaf, two levels below Top, and holds up the whole chain: neither this
// routine nor Top goes on until the leaf has ended.
Routine Middle(FrameStamps* s) {
  s->Note("mid.begin");
  co_await NoteAround(s, "leaf", engine::WaitNextFrame());
  s->Note("mid.end");
}

Routine Top(FrameStamps* s) {
  s->Note("top.begin");
  co_await Middle(s);
  s->Note("top.after");
  co_await engine::WaitEndOfFrame();
  s->Note("top.end");
}

// The three routines start before the first frame, so their opening notes carry 0.0. In step 5 of
// frame 1 "a" ends first, then the leaf ends and its parents run on to "top.after", and only then
// does "b" resume. Top's wait for the end of the frame is met in that same frame, hence 1.7.
TEST(RoutineNesting, ChildrenRunAtOnceAndParentsResumeInTheStepTheChildEnds) {
  FrameStamps s;
  engine::Runtime::Current().routines().StartRoutine(nullptr, NoteAround(&s, "a", engine::WaitNextFrame()));
  engine::Runtime::Current().routines().StartRoutine(nullptr, Top(&s));
  engine::Runtime::Current().routines().StartRoutine(nullptr, NoteAround(&s, "b", engine::WaitNextFrame()));
  s.rt.StepFrames(3);
  EXPECT_EQ(s.journal, (std::vector<std::string>{"a.begin@0.0", "top.begin@0.0", "mid.begin@0.0", "leaf.begin@0.0",
                                                 "b.begin@0.0", "a.end@1.5", "leaf.end@1.5", "mid.end@1.5",
                                                 "top.after@1.5", "b.end@1.5", "top.end@1.7"}));
}

Routine MaybeWait(FrameStamps* s, bool wait) {
  s->Note("child");
  if (!wait) co_return;
  co_await engine::WaitNextFrame();
  s->Note("child.waited");
}

// The child is kept in a local variable so that it can be awaited again after it has ended.
Routine AwaitTwice(FrameStamps* s) {
  Routine child = MaybeWait(s, true);
  co_await child;
  co_await child;  // already finished: goes straight on
  co_await Routine{};
  s->Note("parent");
}

Routine ManyQuickChildren(FrameStamps* s, int count) {
  for (int i = 0; i < count; ++i) co_await MaybeWait(s, false);
  s->Note("done");
}

TEST(RoutineNesting, ChildThatEndsWithoutWaitingLetsTheParentGoOnInTheSameStep) {
  FrameStamps s;
  engine::Runtime::Current().routines().StartRoutine(nullptr, ManyQuickChildren(&s, 3));
  // No frame has been stepped yet: the whole loop ran inside StartRoutine.
  EXPECT_EQ(s.journal, (std::vector<std::string>{"child@0.0", "child@0.0", "child@0.0", "done@0.0"}));

  // Awaiting a routine that has ended, or an empty one, does not wait.
  s.journal.clear();
  engine::Runtime::Current().routines().StartRoutine(nullptr, AwaitTwice(&s));
  // The second frame is there to expose a needless wait: if either later await took a frame,
  // "parent" would read 2.5 instead of 1.5.
  s.rt.StepFrames(2);
  EXPECT_EQ(s.journal, (std::vector<std::string>{"child@0.0", "child.waited@1.5", "parent@1.5"}));
}

Routine Count(int* counter) {
  ++*counter;
  co_return;
}

Routine ManyCounts(int* counter, int count) {
  for (int i = 0; i < count; ++i) co_await Count(counter);
}

// If each finished child resumed its parent by a nested call, 100000 of them would pile up that
// many calls. The loop has to run in bounded stack depth and still finish within StartRoutine, so
// the handle is already not running when it is returned.
TEST(RoutineNesting, LongRunsOfQuickChildrenDoNotGrowTheStack) {
  FrameStamps s;
  int counter = 0;
  const auto handle = engine::Runtime::Current().routines().StartRoutine(nullptr, ManyCounts(&counter, 100000));
  EXPECT_EQ(counter, 100000);
  EXPECT_FALSE(handle.IsRunning());
}

Routine Throwing(FrameStamps* s) {
  Tracker t;
  co_await engine::WaitNextFrame();
  s->Note("throw");
  throw std::runtime_error("boom");
}

// Holds a tracker of its own, so the count tells whether the parent's frame is freed along with
// the child's.
Routine AwaitThrowing(FrameStamps* s) {
  Tracker t;
  co_await Throwing(s);
  s->Note("parent went on");
}

// The exception is not passed on to the parent's co_await or out of StepFrames. It ends the chain:
// the parent's last note never appears, both trackers are destroyed, and a single line is logged
// for the two routines.
TEST(RoutineNesting, ChildEndingInAnExceptionStopsItsParentsAndFreesThem) {
  testing_support::LogCapture log;
  // The count is static and shared by the tests, so it is set to zero before the first tracker is
  // made.
  Tracker::live = 0;
  FrameStamps s;
  const auto handle = engine::Runtime::Current().routines().StartRoutine(nullptr, AwaitThrowing(&s));
  EXPECT_EQ(Tracker::live, 2);
  s.rt.StepFrames(3);
  EXPECT_EQ(s.journal, (std::vector<std::string>{"throw@1.5"}));
  EXPECT_EQ(Tracker::live, 0);
  EXPECT_FALSE(handle.IsRunning());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("exception"), std::string::npos);
}

}  // namespace
