// The frame step at which each wait resumes, from each point in the frame at
// which a wait can begin, and the clocks that the seconds waits follow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/frame_stamps.h"

namespace {

using engine::Routine;
using engine::Wait;
using testing_support::FrameStamps;
using testing_support::NoteAround;

// Runs the waits in order, then the action.
Routine AfterWaits(std::vector<Wait> waits, std::function<void()> action) {
  // The parameters are by value because the coroutine keeps its own copies across suspensions;
  // references to the caller's temporaries would dangle.
  for (auto& w : waits) co_await w;
  action();
}

// Each origin is paired in the test with the stamp at which "w.begin" must appear, from 0.0 for
// Setup to 2.8 for Teardown.
enum class Origin { Setup, Update, AfterUpdate, EndOfFrame, Teardown };

// Calls back when torn down.
class OnTeardown : public engine::Component {
 public:
  explicit OnTeardown(std::function<void()> fn) : fn_(std::move(fn)) {}

 protected:
  void OnDestroy() override { fn_(); }

 private:
  std::function<void()> fn_;
};

// Starts "w" (begin, wait, end) before the first frame, or in frame 2 during
// the updates, at step 5, at step 7 or in the teardown (as a scene load would).
void StartFrom(Origin origin, FrameStamps& s, const std::function<Wait()>& make) {
  // Copies `make`, since this lambda is stored and runs after StartFrom has returned; `s` is held
  // by reference and must outlive the stepping.
  auto start = [&s, make] { engine::Runtime::Current().routines().StartRoutine(nullptr, NoteAround(&s, "w", make())); };
  switch (origin) {
    case Origin::Setup:
      start();
      break;
    case Origin::Update:
      // The hook stays set for all the frames stepped, so the frame check keeps "w" from being
      // started more than once.
      s.onUpdate = [&s, start] {
        if (s.frame() == 2) start();
      };
      break;
    case Origin::AfterUpdate:
      // Two frames counted from setup end at 2.5, so `start` runs at step 5 of frame 2.
      engine::Runtime::Current().routines().StartRoutine(nullptr, AfterWaits({engine::WaitFrames(2)}, start));
      break;
    case Origin::EndOfFrame:
      // The first wait gets to 2.5 and the second ends later in that same frame, at 2.7.
      engine::Runtime::Current().routines().StartRoutine(
          nullptr, AfterWaits({engine::WaitFrames(2), engine::WaitEndOfFrame()}, start));
      break;
    case Origin::Teardown: {
      auto& doomed = s.rt.world().CreateObject("doomed");
      doomed.AddComponent<OnTeardown>([&s, start] {
        // The step has to be marked before `start`, which notes "w.begin" at once and must be
        // stamped 2.8.
        s.MarkTeardown();
        start();
      });
      // Destruction is asked for during the updates, but OnDestroy is expected only at the
      // teardown step of the same frame.
      s.onUpdate = [&s, &doomed] {
        if (s.frame() == 2) s.rt.world().Destroy(&doomed);
      };
      break;
    }
  }
}

struct TimingCase {
  const char* name;
  // A factory rather than a Wait, so that each origin gets a fresh one.
  std::function<Wait()> make;
  // Where "w.end" is noted when the wait begins at 0.0, 2.3, 2.5, 2.7, 2.8.
  std::string fromSetup, fromUpdate, fromAfterUpdate, fromEndOfFrame, fromTeardown;
};

TEST(RoutineWaits, EachWaitResumesAtItsFrameStep) {
  auto frameAtLeast4 = [] { return engine::Runtime::Current().time().frameCount >= 4; };
  // A frame lasts 1/60 s: 0.5 s is 30 frames, so a wait from setup ends at 30.5 and one from frame
  // 2 at 32.5. An end-of-frame wait begun at 2.5 still catches 2.7, while one begun at 2.7 or 2.8
  // has missed it and ends at 3.7. Zero or negative frames do not suspend at all, yet zero seconds
  // and a condition already true still wait for step 5 of the next frame.
  const std::vector<TimingCase> cases = {
      {"next frame", [] { return engine::WaitNextFrame(); }, "1.5", "3.5", "3.5", "3.5", "3.5"},
      {"end of frame", [] { return engine::WaitEndOfFrame(); }, "1.7", "2.7", "2.7", "3.7", "3.7"},
      {"3 frames", [] { return engine::WaitFrames(3); }, "3.5", "5.5", "5.5", "5.5", "5.5"},
      {"0 frames", [] { return engine::WaitFrames(0); }, "0.0", "2.3", "2.5", "2.7", "2.8"},
      {"-1 frames", [] { return engine::WaitFrames(-1); }, "0.0", "2.3", "2.5", "2.7", "2.8"},
      {"0.5 s", [] { return engine::WaitSeconds(0.5f); }, "30.5", "32.5", "32.5", "32.5", "32.5"},
      {"0 s", [] { return engine::WaitSeconds(0); }, "1.5", "3.5", "3.5", "3.5", "3.5"},
      {"0.25 real s", [] { return engine::WaitRealSeconds(0.25f); }, "15.5", "17.5", "17.5", "17.5", "17.5"},
      {"until frame 4", [=] { return engine::WaitUntil(frameAtLeast4); }, "4.5", "4.5", "4.5", "4.5", "4.5"},
      {"until true", [] { return engine::WaitUntil([] { return true; }); }, "1.5", "3.5", "3.5", "3.5", "3.5"},
  };
  const std::vector<std::pair<Origin, std::string>> origins = {{Origin::Setup, "0.0"},
                                                               {Origin::Update, "2.3"},
                                                               {Origin::AfterUpdate, "2.5"},
                                                               {Origin::EndOfFrame, "2.7"},
                                                               {Origin::Teardown, "2.8"}};
  for (const auto& c : cases) {
    // The order must match `origins`, as both are read with the same index.
    const std::string expected[] = {c.fromSetup, c.fromUpdate, c.fromAfterUpdate, c.fromEndOfFrame, c.fromTeardown};
    for (std::size_t i = 0; i < origins.size(); ++i) {
      SCOPED_TRACE(std::string(c.name) + " begun at " + origins[i].second);
      FrameStamps s;
      StartFrom(origins[i].first, s, c.make);
      // Enough for the latest end in the table, 32.5.
      s.rt.StepFrames(40);
      EXPECT_EQ(s.journal, (std::vector<std::string>{"w.begin@" + origins[i].second, "w.end@" + expected[i]}));
    }
  }
}

Routine CountTests(FrameStamps* s, std::vector<std::int64_t>* tested) {
  // The condition records the frame of every test, so extra or missing tests show up in the list.
  co_await engine::WaitUntil([s, tested] {
    tested->push_back(s->frame());
    return s->frame() >= 4;
  });
  s->Note("met");
}

TEST(RoutineWaits, ConditionIsTestedOncePerFrameUntilItHolds) {
  FrameStamps s;
  std::vector<std::int64_t> tested;
  engine::Runtime::Current().routines().StartRoutine(nullptr, CountTests(&s, &tested));
  s.rt.StepFrames(10);
  // Frame 0 is absent because beginning the wait does not test the condition, and nothing follows
  // 4 although ten frames ran.
  EXPECT_EQ(tested, (std::vector<std::int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(s.journal, (std::vector<std::string>{"met@4.5"}));
}

TEST(RoutineWaits, ScaledSecondsStandStillAtTimeScaleZeroRealSecondsDoNot) {
  FrameStamps s;
  s.rt.time().timeScale = 0;
  engine::Runtime::Current().routines().StartRoutine(nullptr, NoteAround(&s, "scaled", engine::WaitSeconds(0.25f)));
  engine::Runtime::Current().routines().StartRoutine(nullptr, NoteAround(&s, "real", engine::WaitRealSeconds(0.25f)));
  // Sixty frames are four times the wait in real time, and still the scaled one has not ended.
  s.rt.StepFrames(60);
  EXPECT_EQ(s.journal, (std::vector<std::string>{"scaled.begin@0.0", "real.begin@0.0", "real.end@15.5"}));
  // Unpaused, the scaled wait still needs its full 0.25 s.
  s.rt.time().timeScale = 1;
  // 0.25 s is 15 frames, counted from frame 60, which gives 75.5.
  s.rt.StepFrames(20);
  EXPECT_EQ(s.journal.back(), "scaled.end@75.5");
}

TEST(RoutineWaits, ScaledSecondsFollowTheTimeScale) {
  // Frames needed are 0.5 s / scale * 60: 30 at scale 1, 15 at 2 and 60 at 0.5.
  const std::vector<std::pair<float, std::string>> cases = {{1, "30.5"}, {2, "15.5"}, {0.5f, "60.5"}};
  for (const auto& [scale, expected] : cases) {
    SCOPED_TRACE(scale);
    FrameStamps s;
    s.rt.time().timeScale = scale;
    engine::Runtime::Current().routines().StartRoutine(nullptr, NoteAround(&s, "w", engine::WaitSeconds(0.5f)));
    s.rt.StepFrames(70);
    EXPECT_EQ(s.journal.back(), "w.end@" + expected);
  }
}

}  // namespace
