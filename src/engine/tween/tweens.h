#pragma once
// The tween facility: tweens of values over time, delayed calls and shakes,
// stepped once per frame by the runtime. Game code uses the free functions of
// engine/tween/tween.h, which add to the facility of the target's world.
//
// Timing. A tween or delayed call made during frame N first advances in frame
// N+1, in the runtime's tween step, whether it was made before that step, in a
// callback during it, or after it. Each advance adds the frame's delta (scaled
// or unscaled, per tween) to the tween's elapsed time; a tween of d seconds
// ends in the first step at which elapsed >= d (within 1e-6 s). So a delayed
// call of d seconds on unscaled time made in frame N fires in frame N+k, k the
// smallest integer with k x dt >= d: at 60 frames a second 0.02 s is 2 frames,
// 0.1 s is 6, 0.75 s is 45 and 1.25 s is 75. Start values are read at the first
// advance. A tween at its end sets exactly its end value.
//
// Ending. A tween that completes sets its end value, runs onComplete and is
// then killed, which runs onKill too. Kill(false) runs only onKill; Kill(true)
// sets the end value, runs onComplete, then onKill. Callbacks may add and kill
// tweens freely; a tween added during a step waits for the next one.
//
// Destruction. When a target (or the owner of a delayed call) is torn down,
// its tweens are dropped silently: no value is set and neither callback runs,
// because both would reach into an object that is going away.
#include <memory>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_setup.h"

namespace engine {

class TweenCore;

class Tweens {
 public:
  Tweens();
  // The clock whose frame count a new tween is born in (see the timing rule).
  explicit Tweens(const Time& clock);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  TweenHandle Add(TweenSetup setup);
  // Ends every tween of the target, with callbacks as Kill does; returns how
  // many ended.
  int Kill(const Object& target, bool complete = false);
  int ActiveCount() const;
  // Delayed calls made and not yet fired, killed or dropped (tweens of
  // values are not counted): whether a chain of timed steps is still under way.
  int PendingDelayedCalls() const;

  // Called by the runtime.
  void Update(const Time& time);
  void OnDestroyed(const Object* target);
  // Room for this many live tweens; going past it grows the pool and writes a
  // warning. This facility has no sequences: that count is accepted and unused.
  void SetCapacity(int tweens, int sequences);
  int Capacity() const;

 private:
  std::unique_ptr<TweenCore> core_;
  const Time* clock_ = nullptr;
};

}  // namespace engine
