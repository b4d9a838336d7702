#pragma once
// What a routine can wait for. Every wait is measured by the frame loop; no
// wait reads the wall clock. "Step 5" and "step 7" are the frame steps of
// engine/runtime/runtime.h: routines resume after the tweens (step 5) and at the
// end of the frame, after drawing (step 7).
//
//   co_await WaitNextFrame();      step 5 of the next frame
//   co_await WaitEndOfFrame();     step 7 of this frame; awaited during step 7
//                                  itself (or later in the frame), step 7 of
//                                  the next frame
//   co_await WaitFrames(n);        step 5, n frames later (n next-frame waits);
//                                  n <= 0 does not wait at all
//   co_await WaitSeconds(s);       the first step 5 at which the scaled clock
//                                  (Time::time) has gone on by at least s since
//                                  the wait began; stands still while the time
//                                  scale is 0
//   co_await WaitRealSeconds(s);   the same on the unscaled clock
//                                  (Time::unscaledTime), which never pauses
//   co_await WaitUntil(condition); condition tested once per frame at step 5;
//                                  resumes at the first test that is true
//
// Every wait except a non-positive WaitFrames suspends: a wait begun during
// frame F resumes at the earliest at step 5 of frame F + 1 (step 7 of F for an
// end-of-frame wait), so WaitSeconds(0) and a condition that already holds
// also wait for the next frame. The clocks are compared within a microsecond,
// so that a wait of n/60 s always takes exactly n fixed frames.
#include <memory>
#include <utility>

#include "engine/core/callback.h"
#include "engine/routine/coroutine.h"
#include "engine/routine/routine.h"

namespace engine {

namespace detail {

struct WaitSpec {
  enum class Kind { Frames, EndOfFrame, Seconds, RealSeconds, Until };
  Kind kind = Kind::Frames;
  int frames = 1;
  double seconds = 0;
  // Shared: a wait is a value, copied and awaited like one, and the wait
  // pending in the runner holds the same condition.
  std::shared_ptr<const Callback<bool()>> condition;
};

}  // namespace detail

class Wait {
 public:
  explicit Wait(detail::WaitSpec spec) : spec_(std::move(spec)) {}

  bool await_ready() const noexcept { return spec_.kind == detail::WaitSpec::Kind::Frames && spec_.frames <= 0; }
  void await_suspend(co::coroutine_handle<detail::RoutinePromise> routine) const;
  void await_resume() const noexcept {}

 private:
  detail::WaitSpec spec_;
};

Wait WaitNextFrame();
Wait WaitEndOfFrame();
Wait WaitFrames(int frames);
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
// An empty condition is refused with a message and counts as true.
Wait WaitUntil(Callback<bool()> condition);

}  // namespace engine
