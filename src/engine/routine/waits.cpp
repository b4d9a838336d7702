/*
 * Builds the wait values a routine awaits. Each factory only fills in a WaitSpec through Make; no
 * timing starts until a routine awaits the result.
 */
#include "engine/routine/waits.h"

#include "engine/core/log.h"

namespace engine {
namespace {

using Kind = detail::WaitSpec::Kind;

Wait Make(Kind kind, int frames = 1, double seconds = 0, Callback<bool()> condition = {}) {
  detail::WaitSpec spec;
  spec.kind = kind;
  spec.frames = frames;
  spec.seconds = seconds;
  // An empty condition leaves the shared pointer null rather than wrapping a callback that cannot
  // be called.
  if (condition) spec.condition = std::make_shared<const Callback<bool()>>(std::move(condition));
  return Wait(std::move(spec));
}

}  // namespace

// Make's default of one frame keeps await_ready false, so this suspends.
Wait WaitNextFrame() { return Make(Kind::Frames); }

Wait WaitEndOfFrame() { return Make(Kind::EndOfFrame); }

Wait WaitFrames(int frames) { return Make(Kind::Frames, frames); }

Wait WaitSeconds(float seconds) { return Make(Kind::Seconds, 1, seconds); }

Wait WaitRealSeconds(float seconds) { return Make(Kind::RealSeconds, 1, seconds); }

Wait WaitUntil(Callback<bool()> condition) {
  if (!condition) Log::Error("WaitUntil: no condition given; the wait ends at its first test");
  return Make(Kind::Until, 1, 0, std::move(condition));
}

}  // namespace engine
