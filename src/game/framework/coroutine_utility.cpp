/*
 * Coroutines that wait on the engine's clock, its frames or a condition and then call back, except
 * WaitForRealTime, which simply ends. Callables are taken by value, so they live in the coroutine
 * through the wait. They are checked before waiting, so an error line appears at the start.
 */
#include "game/framework/coroutine_utility.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routine/waits.h"

namespace zu::tarn::framework::utility {
namespace {

template <class F>
bool Refuse(const F& function, const char* operation, const char* what) {
  if (function) return false;
  engine::Log::Error(std::string("CoroutineUtility.") + operation + ": no " + what + " given");
  return true;
}

}  // namespace

engine::Routine CoroutineUtility::WaitAndDo(float time, engine::Callback<void()> callback) {
  const bool refused = Refuse(callback, "WaitAndDo", "callback");
  co_await engine::WaitSeconds(time);
  if (!refused) callback();
}

engine::Routine CoroutineUtility::WaitForEndOfFrame(engine::Callback<void()> callback) {
  const bool refused = Refuse(callback, "WaitForEndOfFrame", "callback");
  co_await engine::WaitEndOfFrame();
  if (!refused) callback();
}

engine::Routine CoroutineUtility::WaitForEndOfNFrame(int frameCount, engine::Callback<void()> callback) {
  const bool refused = Refuse(callback, "WaitForEndOfNFrame", "callback");
  // One frame at a time, each to the next frame's step 5.
  for (int i = 0; i < frameCount; ++i) co_await engine::WaitNextFrame();
  if (!refused) callback();
}

engine::Routine CoroutineUtility::WaitUntil(engine::Callback<bool()> action, engine::Callback<void()> callback) {
  // With no condition there is nothing to wait on, so this ends before the callback is even
  // checked.
  if (Refuse(action, "WaitUntil", "condition")) co_return;
  const bool refused = Refuse(callback, "WaitUntil", "callback");
  co_await engine::WaitUntil(std::move(action));
  if (!refused) callback();
}

engine::Routine CoroutineUtility::WaitUntil(engine::Callback<bool()> action,
                                            engine::Callback<void(engine::Callback<void()>)> callback,
                                            engine::Callback<void()> nextCallback) {
  if (Refuse(action, "WaitUntil", "condition")) co_return;
  const bool refused = Refuse(callback, "WaitUntil", "callback");
  co_await engine::WaitUntil(std::move(action));
  // An empty nextCallback is not refused; it is passed on, so the callback must test it before
  // calling.
  if (!refused) callback(std::move(nextCallback));
}

engine::Routine CoroutineUtility::WaitForRealTime(const engine::Time& clock, float delay) {
  // The clock is held by reference and must outlive the routine. With unscaledTime 10 and delay
  // 2.5, the loop ends on the first frame at 12.5 or later.
  const double end = clock.unscaledTime + delay;
  while (clock.unscaledTime < end) co_await engine::WaitNextFrame();
}

}  // namespace zu::tarn::framework::utility
