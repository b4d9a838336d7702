/*
 * Runs tweens from pooled records. Add fills a free slot and appends a ref to order_; Update walks
 * that list, begins tweens on their first step, applies progress and finishes those whose time is
 * up. Completion and Kill both end in Finish, which runs the callbacks, and Release gives up the
 * slot. A ref pairs a slot with a serial, so one kept after its tween ended no longer matches.
 * Callbacks may add or kill tweens in the middle of a step, and the order of operations here
 * allows for that.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// Absorbs float error in summed frame lengths: 6 frames of 1/60 s reach 0.1 s.
constexpr double kTimeEpsilon = 1e-6;

// Yoyo with 2 loops ends back at the start value (0), with 3 loops at the end value (1).
float FinalProgress(const TweenOptions& o) {
  const bool endsBackwards = o.loopType == LoopType::Yoyo && o.loops > 0 && o.loops % 2 == 0;
  return endsBackwards ? 0.f : 1.f;
}

// A zero duration is done at its first step, even with endless loops.
bool Done(double elapsed, float duration, const TweenOptions& o) {
  if (duration <= 0) return true;
  return o.loops >= 0 && elapsed + kTimeEpsilon >= static_cast<double>(duration) * o.loops;
}

// Yoyo at 0.7 s with a duration of 0.5 s: 1.4 cycles, loop 1 is odd, so 0.4 becomes 0.6 before
// easing. Update checks Done first, so duration is above 0 here.
float Progress(double elapsed, float duration, const TweenOptions& o) {
  const double cycles = elapsed / duration;
  const double loop = std::floor(cycles);
  const double t = cycles - loop;
  const bool backwards = o.loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0;
  return EaseValue(o.ease, static_cast<float>(backwards ? 1 - t : t));
}

}  // namespace

TweenCore::Ref TweenCore::Add(TweenSetup setup, std::int64_t frame) {
  // Capacity is no hard limit: reaching it logs a warning and doubles the figure, while slots_
  // grows as needed.
  if (live_ >= capacity_) {
    const int grown = std::max(1, capacity_ * 2);
    Log::Warning("Tween capacity of " + std::to_string(capacity_) + " reached: raised to " + std::to_string(grown));
    capacity_ = grown;
  }
  // The negated test catches NaN as well as negative values.
  if (!(setup.duration >= 0)) {
    Log::Warning("Tween duration " + std::to_string(setup.duration) + " is not valid: using 0");
    setup.duration = 0;
  }
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Record& r = slots_[slot];
  r = Record{};
  r.serial = nextSerial_++;
  r.born = frame;
  r.duration = setup.duration;
  r.key = setup.target;
  if (r.key) {
    r.target.Reset(r.key);
    ++targets_[r.key];
  }
  r.start = std::move(setup.start);
  r.options = std::move(setup.options);
  ++live_;
  order_.push_back({slot, r.serial});
  return {slot, r.serial};
}

// Serial 0 belongs to default handles and freed records, so it never matches; a dying record also
// reads as not found.
TweenCore::Record* TweenCore::Find(Ref ref) {
  if (ref.serial == 0 || ref.slot >= slots_.size()) return nullptr;
  Record& r = slots_[ref.slot];
  return r.serial == ref.serial && !r.dying ? &r : nullptr;
}

const TweenCore::Record* TweenCore::Find(Ref ref) const { return const_cast<TweenCore*>(this)->Find(ref); }

bool TweenCore::IsActive(Ref ref) const { return Find(ref) != nullptr; }

int TweenCore::PendingDelayedCalls() const {
  // Walks the live tweens only (the pool may hold thousands of empty slots).
  int count = 0;
  for (const Ref& ref : order_) {
    const Record& r = slots_[ref.slot];
    if (r.serial != 0 && r.serial == ref.serial && !r.dying && !r.start && !r.apply && !TargetGone(r)) ++count;
  }
  return count;
}

TweenOptions* TweenCore::Options(Ref ref) {
  Record* r = Find(ref);
  return r ? &r->options : nullptr;
}

void TweenCore::Begin(Record& r) {
  r.started = true;
  auto start = std::move(r.start);
  if (start) r.apply = start();
}

void TweenCore::Finish(Ref ref, bool complete) {
  Record* r = Find(ref);
  if (!r) return;
  r->dying = true;  // a Kill from the setter or a callback is now a no-op
  if (TargetGone(*r)) {
    Release(ref.slot);  // nothing left to call back into
    return;
  }
  if (complete) {
    // A tween killed before its first step has no setter yet; Begin supplies it so that the end
    // value can be set.
    if (!r->started) Begin(*r);
    if (r->apply) r->apply(FinalProgress(r->options));
  }
  // The record goes before the callbacks run, so that they see the tween
  // inactive and may start a new one in its place.
  auto onComplete = std::move(r->options.onComplete);
  auto onKill = std::move(r->options.onKill);
  // The setter may have destroyed the target, and then no callback runs. This is read now because
  // Release can clear the record.
  const bool gone = TargetGone(*r);
  Release(ref.slot);
  if (gone) return;
  if (complete && onComplete) onComplete();
  if (onKill) onKill();
}

void TweenCore::Kill(Ref ref, bool complete) { Finish(ref, complete); }

int TweenCore::KillTarget(const Object* target, bool complete) {
  if (!target || !targets_.contains(target)) return 0;
  // Collected first, because callbacks can append to order_ while it is being walked. Tweens they
  // add to this target are not killed.
  std::vector<Ref> refs;
  for (const Ref& ref : order_)
    if (const Record* r = Find(ref); r && r->key == target) refs.push_back(ref);
  int killed = 0;
  for (const Ref& ref : refs) {
    if (!Find(ref)) continue;  // an earlier callback ended it
    Finish(ref, complete);
    ++killed;
  }
  return killed;
}

// Unlike KillTarget, this sets no end value and runs neither onComplete nor onKill.
void TweenCore::DropTarget(const Object* target) {
  if (!target || !targets_.contains(target)) return;
  for (const Ref& ref : order_)
    if (const Record* r = Find(ref); r && r->key == target) Release(ref.slot);
}

void TweenCore::Release(std::uint32_t slot) {
  Record& r = slots_[slot];
  if (r.key) {
    auto it = targets_.find(r.key);
    if (it != targets_.end() && --it->second == 0) targets_.erase(it);
  }
  // Refs go stale at once, even when clearing the record waits for the end of the step.
  r.serial = 0;
  --live_;
  if (stepping_) {
    // Its functions may be on the call stack; clear them after the step.
    releasedInStep_.push_back(slot);
    return;
  }
  r = Record{};
  free_.push_back(slot);
}

void TweenCore::Update(const Time& time) {
  if (stepping_) return;
  stepping_ = true;
  // Tweens made during this step are appended beyond n and wait for the next.
  const std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Ref ref = order_[i];
    Record* r = Find(ref);
    // A tween made in frame N first advances in frame N + 1, even if it was added before this
    // call.
    if (!r || r->born >= time.frameCount) continue;
    if (TargetGone(*r)) {
      Release(ref.slot);
      continue;
    }
    if (!r->started) {
      Begin(*r);
      // The start function may have killed its own tween.
      if (!Find(ref)) continue;
    }
    r->elapsed += r->options.unscaled ? time.unscaledDeltaTime : time.deltaTime;
    if (Done(r->elapsed, r->duration, r->options)) {
      Finish(ref, true);
    } else if (r->apply) {
      r->apply(Progress(r->elapsed, r->duration, r->options));
    }
  }
  stepping_ = false;
  for (std::uint32_t slot : releasedInStep_) {
    slots_[slot] = Record{};
    free_.push_back(slot);
  }
  releasedInStep_.clear();
  // Drops refs to ended tweens. If a slot was reused meanwhile, its serial is newer, so the old
  // entry goes and the new one stays.
  std::erase_if(order_, [this](const Ref& ref) { return slots_[ref.slot].serial != ref.serial; });
}

void TweenCore::Reserve(int count) {
  // This can lower the capacity, though not below the live count; slots are only ever added.
  capacity_ = std::max(count, live_);
  while (slots_.size() < static_cast<std::size_t>(count)) {
    free_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.emplace_back();
  }
}

}  // namespace engine
