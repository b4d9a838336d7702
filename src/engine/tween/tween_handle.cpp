/*
 * Passes calls on a handle to the tween record behind it, if that is still active. Setters write
 * straight into the record's options and return a copy of the handle for chaining, while Kill goes
 * through the core that the record points to.
 */
#include "engine/tween/tween_handle.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween_core.h"

namespace engine {

bool TweenHandle::IsActive() const { return static_cast<bool>(tween_); }

void TweenHandle::Kill(bool complete) const {
  if (detail::Tween* t = tween_.get()) t->core->Kill(t->id, complete);
}

namespace {
template <class F>
void WithOptions(const Handle<detail::Tween>& tween, F&& f) {
  if (detail::Tween* t = tween.get()) f(t->options);
}
}  // namespace

TweenHandle TweenHandle::SetEase(Ease ease) const {
  WithOptions(tween_, [&](TweenOptions& o) { o.ease = ease; });
  return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
  // Only -1 and positive counts pass; 0 or -2 becomes 1, with the loop type still applied.
  if (count == 0 || count < -1) {
    Log::Warning("Tween loop count " + std::to_string(count) + " is not valid: playing once");
    count = 1;
  }
  WithOptions(tween_, [&](TweenOptions& o) {
    // Elapsed time is kept: an endless tween 1.5 durations in, set to 1 loop, completes at its
    // next step.
    o.loops = count;
    o.loopType = type;
  });
  return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaled) const {
  WithOptions(tween_, [&](TweenOptions& o) { o.unscaled = unscaled; });
  return *this;
}

TweenHandle TweenHandle::OnComplete(Callback<void()> callback) const {
  WithOptions(tween_, [&](TweenOptions& o) { o.onComplete = std::move(callback); });
  return *this;
}

TweenHandle TweenHandle::OnKill(Callback<void()> callback) const {
  WithOptions(tween_, [&](TweenOptions& o) { o.onKill = std::move(callback); });
  return *this;
}

}  // namespace engine
