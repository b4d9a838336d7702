// The framework's wait routines: the frame step at which each one calls back,
// the pause behaviour of scaled and real time, and refused input.
#include "game/framework/coroutine_utility.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/frame_stamps.h"
#include "engine/services/log_capture.h"

namespace {

using engine::Routine;
using testing_support::FrameStamps;
using zu::tarn::framework::utility::CoroutineUtility;

// Stamps read as frame.step, so "2.3" is step 3 of frame 2. The routine is built through a
// function because each run needs one bound to its own FrameStamps.
struct UtilityCase {
  const char* name;
  std::function<Routine(FrameStamps&)> make;  // notes "cb" when it calls back
  std::string fromSetup, fromUpdate;          // where, when started at 0.0 and at 2.3
};

TEST(CoroutineUtility, EachWaitCallsBackAtItsFrameStep) {
  // Both helpers return lambdas that refer to the FrameStamps passed in, so that object must
  // outlive the routine that calls them.
  auto cb = [](FrameStamps& s) { return [&s] { s.Note("cb"); }; };
  auto frameAtLeast5 = [](FrameStamps& s) { return [&s] { return s.frame() >= 5; }; };
  // The half second takes 30 frames: a start at 0.0 calls back at 30.5, one at 2.3 at 32.5. A zero
  // delay still waits for step 5 of the next frame. The end-of-frame wait started at 2.3 finishes
  // in the same frame, at 2.7. A frame count of zero or less calls back in the step where it was
  // started, while a count of 2 moves 2.3 to 4.5. WaitUntil gives 5.5 for both starts because its
  // condition looks at the frame number, not at the time waited.
  const std::vector<UtilityCase> cases = {
      {"WaitAndDo 0.5 s", [&](FrameStamps& s) { return CoroutineUtility::WaitAndDo(0.5f, cb(s)); }, "30.5", "32.5"},
      {"WaitAndDo 0 s", [&](FrameStamps& s) { return CoroutineUtility::WaitAndDo(0, cb(s)); }, "1.5", "3.5"},
      {"WaitForEndOfFrame", [&](FrameStamps& s) { return CoroutineUtility::WaitForEndOfFrame(cb(s)); }, "1.7", "2.7"},
      {"WaitForEndOfNFrame 0", [&](FrameStamps& s) { return CoroutineUtility::WaitForEndOfNFrame(0, cb(s)); }, "0.0",
       "2.3"},
      {"WaitForEndOfNFrame -3", [&](FrameStamps& s) { return CoroutineUtility::WaitForEndOfNFrame(-3, cb(s)); }, "0.0",
       "2.3"},
      {"WaitForEndOfNFrame 1", [&](FrameStamps& s) { return CoroutineUtility::WaitForEndOfNFrame(1, cb(s)); }, "1.5",
       "3.5"},
      {"WaitForEndOfNFrame 2", [&](FrameStamps& s) { return CoroutineUtility::WaitForEndOfNFrame(2, cb(s)); }, "2.5",
       "4.5"},
      {"WaitUntil", [&](FrameStamps& s) { return CoroutineUtility::WaitUntil(frameAtLeast5(s), cb(s)); }, "5.5", "5.5"},
      {"WaitUntil with next",
       [&](FrameStamps& s) {
         // The extra argument receives the rest of the work as next. Calling it at once leaves the
         // stamp the same as without it.
         return CoroutineUtility::WaitUntil(
             frameAtLeast5(s), [](engine::Callback<void()> next) { next(); }, cb(s));
       },
       "5.5", "5.5"},
  };
  for (const auto& c : cases) {
    for (const bool fromUpdate : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (fromUpdate ? " started at 2.3" : " started at 0.0"));
      FrameStamps s;
      if (fromUpdate)
        s.onUpdate = [&] {
          // The frame check limits this to one start; without it every update would start another
          // routine and add more stamps.
          if (s.frame() == 2) engine::Runtime::Current().routines().StartRoutine(nullptr, c.make(s));
        };
      else
        engine::Runtime::Current().routines().StartRoutine(nullptr, c.make(s));
      // Forty frames reach past the latest expected stamp, 32.5. Comparing the whole journal also
      // catches a callback that comes twice.
      s.rt.StepFrames(40);
      EXPECT_EQ(s.journal, std::vector<std::string>{"cb@" + (fromUpdate ? c.fromUpdate : c.fromSetup)});
    }
  }
}

// The parameters are a pointer and a float, which the coroutine copies into its frame; the
// FrameStamps itself must outlive the wait.
Routine AwaitRealTime(FrameStamps* s, float delay) {
  s->Note("begin");
  co_await CoroutineUtility::WaitForRealTime(s->rt.time(), delay);
  s->Note("end");
}

TEST(CoroutineUtility, RealTimeWaitRunsWhileTheGameIsPausedScaledWaitDoesNot) {
  FrameStamps s;
  s.rt.time().timeScale = 0;
  engine::Runtime::Current().routines().StartRoutine(nullptr,
                                                     CoroutineUtility::WaitAndDo(0.25f, [&] { s.Note("scaled"); }));
  engine::Runtime::Current().routines().StartRoutine(nullptr, AwaitRealTime(&s, 0.5f));
  // The scaled wait is the shorter of the two, yet 60 frames do not end it, while the real one
  // ends at 30.5.
  s.rt.StepFrames(60);
  EXPECT_EQ(s.journal, (std::vector<std::string>{"begin@0.0", "end@30.5"}));
}

TEST(CoroutineUtility, RealTimeWaitOfZeroDoesNotWait) {
  FrameStamps s;
  engine::Runtime::Current().routines().StartRoutine(nullptr, AwaitRealTime(&s, 0));
  // No frame has been stepped: a zero real-time wait goes straight on, unlike WaitAndDo with 0,
  // which calls back in the next frame.
  EXPECT_EQ(s.journal, (std::vector<std::string>{"begin@0.0", "end@0.0"}));
}

TEST(CoroutineUtility, MissingCallbackOrConditionIsRefusedWithAMessage) {
  testing_support::LogCapture log;
  FrameStamps s;
  const auto waited =
      engine::Runtime::Current().routines().StartRoutine(nullptr, CoroutineUtility::WaitAndDo(0.1f, {}));
  bool called = false;
  const auto noCondition = engine::Runtime::Current().routines().StartRoutine(
      nullptr, CoroutineUtility::WaitUntil({}, [&] { called = true; }));
  // Ended before any frame is stepped, whereas the routine without a callback still goes through
  // its wait.
  EXPECT_FALSE(noCondition.IsRunning());
  s.rt.StepFrames(10);
  EXPECT_FALSE(waited.IsRunning());  // the wait ran and ended
  EXPECT_FALSE(called);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0], "CoroutineUtility.WaitAndDo: no callback given");
  EXPECT_EQ(log.lines()[1], "CoroutineUtility.WaitUntil: no condition given");
}

}  // namespace
