/*
 * A thin front for TweenCore: it stamps each new tween with the clock's current frame, wraps the
 * returned id in a handle and forwards the rest.
 */
#include "engine/tween/tweens.h"

#include <string>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/tween/tween_core.h"

namespace engine {

Tweens::Tweens() : core_(std::make_unique<TweenCore>()) {}
// Only the clock's address is kept, so the clock must outlive every later Add.
Tweens::Tweens(const Time& clock) : Tweens() { clock_ = &clock; }
Tweens::~Tweens() = default;

// Without a clock a tween is born in frame 0 and first advances in a step whose frame count is
// above 0.
TweenHandle Tweens::Add(TweenSetup setup) {
  // The frame of birth decides the first advance (see the timing rule).
  const std::int64_t frame = clock_ ? clock_->frameCount : 0;
  return TweenHandle(Handle<detail::Tween>(core_->Add(std::move(setup), frame)));
}

int Tweens::Kill(const Object& target, bool complete) { return core_->KillTarget(&target, complete); }
int Tweens::ActiveCount() const { return core_->live(); }
int Tweens::PendingDelayedCalls() const { return core_->PendingDelayedCalls(); }
void Tweens::Update(const Time& time) { core_->Update(time); }
void Tweens::OnDestroyed(const Object* target) { core_->DropTarget(target); }

void Tweens::SetCapacity(int tweens, int) {
  if (tweens < 0) {
    Log::Warning("Tween capacity " + std::to_string(tweens) + " is not valid: kept at " +
                 std::to_string(core_->capacity()));
    return;
  }
  core_->Reserve(tweens);
}

int Tweens::Capacity() const { return core_->capacity(); }

}  // namespace engine
