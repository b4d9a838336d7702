#pragma once
// Calls a simulated SDK owes the app, each due at a time of its own clock.
// RunDue raises the ones due by then that were owed before it began, in the
// order of their times (then of their making); a call made while they run
// waits for the next RunDue, so nothing is raised inside the call that
// caused it, nor in the same frame boundary.
#include <cstdint>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

// The frame loop's clocks are compared within a microsecond, so a delay of
// n/60 s always takes exactly n fixed frames.
inline constexpr double kDueClockTolerance = 1e-6;

class DueCalls {
 public:
  void At(double time, Callback<void()> call);
  void RunDue(double now);
  bool empty() const { return calls_.empty(); }

 private:
  struct Call {
    double time;
    std::uint64_t order;
    Callback<void()> call;
  };
  std::vector<Call> calls_;
  std::uint64_t made_ = 0;
};

}  // namespace engine
