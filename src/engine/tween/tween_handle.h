#pragma once
// A weak reference to a running tween or delayed call, an engine::Handle to
// it (engine/core/handle.h). It reads inactive once the tween has completed or
// been killed (or the facility is gone); every call through an inactive handle
// is a harmless no-op, so a stored handle can be killed without asking first.
#include "engine/core/callback.h"
#include "engine/core/handle.h"
#include "engine/tween/ease.h"

namespace engine {

namespace detail {
struct Tween;
}

// Tween handles look tweens up in a table of their own.
template <>
struct SlotKind<detail::Tween> {
  using type = detail::Tween;
};

enum class LoopType {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // loops alternate forwards and backwards
};

class TweenHandle {
 public:
  TweenHandle() = default;

  bool IsActive() const;
  // Ends the tween. Kill(false): leaves the value where it is, runs onKill.
  // Kill(true): sets the end value, runs onComplete, then onKill.
  void Kill(bool complete = false) const;

  // Settings, applied to the tween itself; each returns the handle so that
  // calls chain. A setting changed while the tween runs applies from its next
  // step.
  TweenHandle SetEase(Ease ease) const;
  // count: how many times the tween plays; -1 plays without end.
  TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
  // true: advances on unscaled (real) time; false: on the game's scaled time.
  TweenHandle SetUpdate(bool unscaled) const;
  // Each replaces the previous callback of its kind.
  TweenHandle OnComplete(Callback<void()> callback) const;
  TweenHandle OnKill(Callback<void()> callback) const;

 private:
  friend class Tweens;
  explicit TweenHandle(Handle<detail::Tween> tween) : tween_(tween) {}

  Handle<detail::Tween> tween_;
};

}  // namespace engine
