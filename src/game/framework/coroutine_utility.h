#pragma once
// The framework's ready-made wait routines. Each call returns a routine for the
// frame loop to run (engine::StartRoutine(owner, ...)) or for another routine
// to await. Frame steps are those of engine/runtime/runtime.h: step 5 is where
// routines resume after the tweens, step 7 is the end of the frame. "First
// step" is the routine's start, which runs synchronously.
//
// Timing, for a routine started during frame F:
//  - WaitAndDo(t, cb): cb at the first step 5 at which the scaled clock has gone
//    on by at least t; never while the time scale is 0. t <= 0: step 5 of F + 1.
//  - WaitForEndOfFrame(cb): cb at step 7 of F; started during step 7 (or after
//    it, in the teardown of F), at step 7 of F + 1.
//  - WaitForEndOfNFrame(n, cb): n next-frame waits, so cb at step 5 of F + n
//    (never at an end of frame); n <= 0: cb at once, in the first step.
//  - WaitUntil(action, cb): action tested at step 5 of every frame from F + 1;
//    cb right after the first test that is true.
//  - WaitUntil(action, cb, next): the same, then cb(next).
//  - WaitForRealTime(clock, delay): notes end = clock's unscaled time + delay
//    (the clock of the world the routine runs in), then waits
//    next frame by next frame while the unscaled clock is below end, so it ends
//    at the first step 5 at which real time has gone on by delay (whatever the
//    time scale); delay <= 0 ends at once. Meant to be awaited inside another
//    routine.
// An empty callback is refused with a message (the wait still runs); an empty
// action is refused with a message and the routine ends without calling cb.
#include "engine/core/callback.h"
#include "engine/core/time.h"
#include "engine/routine/routine.h"

namespace zu::tarn::framework::utility {

class CoroutineUtility {
 public:
  CoroutineUtility() = delete;

  static engine::Routine WaitAndDo(float time, engine::Callback<void()> callback);
  static engine::Routine WaitForEndOfFrame(engine::Callback<void()> callback);
  static engine::Routine WaitForEndOfNFrame(int frameCount, engine::Callback<void()> callback);
  static engine::Routine WaitUntil(engine::Callback<bool()> action, engine::Callback<void()> callback);
  static engine::Routine WaitUntil(engine::Callback<bool()> action,
                                   engine::Callback<void(engine::Callback<void()>)> callback,
                                   engine::Callback<void()> nextCallback);
  static engine::Routine WaitForRealTime(const engine::Time& clock, float delay);
};

}  // namespace zu::tarn::framework::utility
