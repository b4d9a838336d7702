/*
 * Keeps tween records in reusable rooms and steps them in creation order. Add fills a room and
 * issues an id; Update begins a record at its first advance, adds the frame's delta, then applies
 * the eased progress or passes the record to Finish, which Kill and KillTarget use too. Free gives
 * the room back, at once outside a step and after it otherwise. An id goes stale as soon as its
 * record ends, so loops that run callbacks look ids up again.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// Absorbs float error in summed frame lengths: 6 frames of 1/60 s reach 0.1 s.
constexpr double kTimeEpsilon = 1e-6;

// A yoyo with an even, finite count ends where it began: 2 loops end at progress 0, 3 loops at 1.
// An endless tween that is killed with complete ends at 1.
float FinalProgress(const TweenOptions& o) {
  const bool endsBackwards = o.loopType == LoopType::Yoyo && o.loops > 0 && o.loops % 2 == 0;
  return endsBackwards ? 0.f : 1.f;
}

// A zero duration is done at once, even with endless loops, which also keeps Progress from
// dividing by zero.
bool Done(double elapsed, float duration, const TweenOptions& o) {
  if (duration <= 0) return true;
  return o.loops >= 0 && elapsed + kTimeEpsilon >= static_cast<double>(duration) * o.loops;
}

// With duration 0.5 and elapsed 0.6, cycles is 1.2, loop 1 and t 0.2: Yoyo runs that odd loop
// backwards and eases 0.8, Restart eases 0.2.
float Progress(double elapsed, float duration, const TweenOptions& o) {
  const double cycles = elapsed / duration;
  const double loop = std::floor(cycles);
  const double t = cycles - loop;
  const bool backwards = o.loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0;
  return EaseValue(o.ease, static_cast<float>(backwards ? 1 - t : t));
}

}  // namespace

TweenCore::~TweenCore() {
  for (const SlotId id : order_) SlotsOf<Record>().Release(id);
}

SlotId TweenCore::Add(TweenSetup setup, std::int64_t frame) {
  // Capacity only decides when to warn, as rooms_ grows by itself; the max lets a capacity of 0
  // grow to 1.
  if (live_ >= capacity_) {
    const int grown = std::max(1, capacity_ * 2);
    Log::Warning("Tween capacity of " + std::to_string(capacity_) + " reached: raised to " + std::to_string(grown));
    capacity_ = grown;
  }
  // Written as a negation so that NaN is caught along with negative values.
  if (!(setup.duration >= 0)) {
    Log::Warning("Tween duration " + std::to_string(setup.duration) + " is not valid: using 0");
    setup.duration = 0;
  }
  std::uint32_t room;
  if (!free_.empty()) {
    room = free_.back();
    free_.pop_back();
  } else {
    room = static_cast<std::uint32_t>(rooms_.size());
    rooms_.emplace_back();
  }
  Record& r = rooms_[room];
  r = Record{};
  r.id = SlotsOf<Record>().Acquire(&r);
  r.core = this;
  r.room = room;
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
  order_.push_back(r.id);
  return r.id;
}

int TweenCore::PendingDelayedCalls() const {
  // Walks the live tweens only (the store may hold thousands of empty rooms).
  int count = 0;
  // Begin replaces start with the setter in apply, so both are checked to rule out a value tween.
  for (const SlotId id : order_)
    if (const Record* r = Find(id); r && !r->start && !r->apply && !TargetGone(*r)) ++count;
  return count;
}

void TweenCore::Begin(Record& r) {
  r.started = true;
  auto start = std::move(r.start);
  if (start) r.apply = start();
}

void TweenCore::Finish(SlotId id, bool complete) {
  Record* r = Find(id);
  if (!r) return;
  // Inactive from here on: a Kill from the setter or a callback is a no-op.
  SlotsOf<Record>().Release(std::exchange(r->id, {}));
  if (TargetGone(*r)) {
    Free(*r);  // nothing left to call back into
    return;
  }
  if (complete) {
    // Killed before its first advance, a tween has no setter yet; only start() yields it.
    if (!r->started) Begin(*r);
    if (r->apply) r->apply(FinalProgress(r->options));
  }
  // The record goes before the callbacks run, so that they may start a new
  // tween in its place.
  auto onComplete = std::move(r->options.onComplete);
  auto onKill = std::move(r->options.onKill);
  // Begin or the setter may have destroyed the target, and Free may clear the record, so this is
  // read in between.
  const bool gone = TargetGone(*r);
  Free(*r);
  if (gone) return;
  if (complete && onComplete) onComplete();
  if (onKill) onKill();
}

void TweenCore::Kill(SlotId id, bool complete) { Finish(id, complete); }

int TweenCore::KillTarget(const Object* target, bool complete) {
  if (!target || !targets_.contains(target)) return 0;
  // Ids are collected first because callbacks may append to order_; tweens they add to this target
  // keep running.
  std::vector<SlotId> ids;
  for (const SlotId id : order_)
    if (const Record* r = Find(id); r && r->key == target) ids.push_back(id);
  int killed = 0;
  for (const SlotId id : ids) {
    if (!Find(id)) continue;  // an earlier callback ended it
    Finish(id, complete);
    ++killed;
  }
  return killed;
}

void TweenCore::DropTarget(const Object* target) {
  if (!target || !targets_.contains(target)) return;
  for (const SlotId id : order_)
    if (Record* r = Find(id); r && r->key == target) Free(*r);
}

void TweenCore::Free(Record& r) {
  SlotsOf<Record>().Release(std::exchange(r.id, {}));
  if (r.key) {
    auto it = targets_.find(r.key);
    if (it != targets_.end() && --it->second == 0) targets_.erase(it);
  }
  --live_;
  if (stepping_) {
    // Its functions may be on the call stack; clear them after the step.
    freedInStep_.push_back(r.room);
    return;
  }
  const std::uint32_t room = r.room;
  r = Record{};
  free_.push_back(room);
}

void TweenCore::Update(const Time& time) {
  // A nested step from a callback would advance tweens twice and shrink order_ under the outer
  // loop.
  if (stepping_) return;
  stepping_ = true;
  // Tweens made during this step are appended beyond n and wait for the next.
  const std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const SlotId id = order_[i];
    Record* r = Find(id);
    if (!r || r->born >= time.frameCount) continue;
    if (TargetGone(*r)) {
      Free(*r);
      continue;
    }
    if (!r->started) {
      Begin(*r);
      // start() may have ended this very tween.
      if (!Find(id)) continue;
    }
    r->elapsed += r->options.unscaled ? time.unscaledDeltaTime : time.deltaTime;
    if (Done(r->elapsed, r->duration, r->options)) {
      // At exactly one duration Progress would wrap to t = 0, so the last step takes its value
      // from FinalProgress.
      Finish(id, true);
    } else if (r->apply) {
      r->apply(Progress(r->elapsed, r->duration, r->options));
    }
  }
  stepping_ = false;
  for (const std::uint32_t room : freedInStep_) {
    rooms_[room] = Record{};
    free_.push_back(room);
  }
  freedInStep_.clear();
  std::erase_if(order_, [](const SlotId id) { return !Find(id); });
}

void TweenCore::Reserve(int count) {
  // Never below the live count: Reserve(50) with 80 live tweens gives 80.
  capacity_ = std::max(count, live_);
  while (rooms_.size() < static_cast<std::size_t>(count)) {
    free_.push_back(static_cast<std::uint32_t>(rooms_.size()));
    rooms_.emplace_back();
  }
}

}  // namespace engine
