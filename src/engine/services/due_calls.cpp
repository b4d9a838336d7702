/*
 * Holds timed calls and, on RunDue, splits off the due ones, sorts them and runs them.
 */
#include "engine/services/due_calls.h"

#include <algorithm>
#include <utility>

namespace engine {

void DueCalls::At(double time, Callback<void()> call) { calls_.push_back({time, made_++, std::move(call)}); }

void DueCalls::RunDue(double now) {
  std::vector<Call> due;
  std::vector<Call> later;
  for (Call& c : calls_) (c.time <= now + kDueClockTolerance ? due : later).push_back(std::move(c));
  // Restored before any call runs; a call that uses At then adds to calls_ without being
  // overwritten.
  calls_ = std::move(later);
  std::sort(due.begin(), due.end(),
            [](const Call& a, const Call& b) { return a.time != b.time ? a.time < b.time : a.order < b.order; });
  for (Call& c : due) c.call();
}

}  // namespace engine
