/*
 * Forwards calls on a handle to the tween core through a weak pointer plus slot and serial. They
 * have no effect on a tween if the core is gone or the serial no longer matches an active one. The
 * setters write to the core's own options through WithOptions, so copies of a handle steer the
 * same tween.
 */
#include "engine/tween/tween_handle.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween_core.h"

namespace engine {

bool TweenHandle::IsActive() const {
  const auto core = core_.lock();
  return core && core->IsActive({slot_, serial_});
}

void TweenHandle::Kill(bool complete) const {
  // The locked pointer keeps the core alive while onComplete and onKill run.
  if (const auto core = core_.lock()) core->Kill({slot_, serial_}, complete);
}

namespace {
template <class F>
void WithOptions(const std::weak_ptr<TweenCore>& weak, std::uint32_t slot, std::uint64_t serial, F&& f) {
  if (const auto core = weak.lock())
    if (TweenOptions* o = core->Options({slot, serial})) f(*o);
}
}  // namespace

TweenHandle TweenHandle::SetEase(Ease ease) const {
  WithOptions(core_, slot_, serial_, [&](TweenOptions& o) { o.ease = ease; });
  return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
  // The count is checked before the handle, so a bad one is logged even for an inactive tween.
  if (count == 0 || count < -1) {
    Log::Warning("Tween loop count " + std::to_string(count) + " is not valid: playing once");
    count = 1;
  }
  WithOptions(core_, slot_, serial_, [&](TweenOptions& o) {
    o.loops = count;
    o.loopType = type;
  });
  return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaled) const {
  WithOptions(core_, slot_, serial_, [&](TweenOptions& o) { o.unscaled = unscaled; });
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
  WithOptions(core_, slot_, serial_, [&](TweenOptions& o) { o.onComplete = std::move(callback); });
  return *this;
}

TweenHandle TweenHandle::OnKill(std::function<void()> callback) const {
  WithOptions(core_, slot_, serial_, [&](TweenOptions& o) { o.onKill = std::move(callback); });
  return *this;
}

}  // namespace engine
