#pragma once
// Storage and stepping of tweens behind Tweens and TweenHandle. Records live
// in a deque so that they keep their address while callbacks add tweens;
// rooms freed during a step are reused only after it. Handles reach a record
// through the tween slot table, by id.
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/tween_setup.h"

namespace engine {

class TweenCore;

namespace detail {

// One tween or delayed call.
struct Tween {
  SlotId id;  // empty from the moment it starts completing or is killed or dropped
  TweenCore* core = nullptr;
  std::uint32_t room = 0;  // its place in the core's store
  bool started = false;
  std::int64_t born = 0;  // the frame in which it was made
  float duration = 0;
  double elapsed = 0;
  const Object* key = nullptr;
  Handle<const Object> target;
  Callback<Callback<void(float)>()> start;
  Callback<void(float)> apply;
  TweenOptions options;
};

}  // namespace detail

class TweenCore {
 public:
  static constexpr int kDefaultCapacity = 200;

  TweenCore() = default;
  // Every handle to a tween still under way reads empty afterwards.
  ~TweenCore();
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  SlotId Add(TweenSetup setup, std::int64_t frame);
  void Kill(SlotId id, bool complete);
  int KillTarget(const Object* target, bool complete);
  void Update(const Time& time);
  void DropTarget(const Object* target);
  void Reserve(int count);
  int live() const { return live_; }
  // Live delayed calls: records that set no value (no start, no setter).
  int PendingDelayedCalls() const;
  int capacity() const { return capacity_; }

 private:
  using Record = detail::Tween;

  static Record* Find(SlotId id) { return SlotsOf<Record>().Find(id); }
  void Begin(Record& r);
  void Finish(SlotId id, bool complete);
  void Free(Record& r);
  bool TargetGone(const Record& r) const { return r.key && !r.target; }

  std::deque<Record> rooms_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> freedInStep_;
  std::vector<SlotId> order_;                       // creation order; may hold stale ids until the next step
  std::unordered_map<const Object*, int> targets_;  // live tweens per target
  int live_ = 0;
  int capacity_ = kDefaultCapacity;
  bool stepping_ = false;
};

}  // namespace engine
