#pragma once
// Storage and stepping of tweens behind Tweens and TweenHandle. Records live
// in a deque so that they keep their address while callbacks add tweens;
// slots freed during a step are reused only after it.
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/tween_setup.h"

namespace engine {

class TweenCore {
 public:
  struct Ref {
    std::uint32_t slot = 0;
    std::uint64_t serial = 0;
  };

  static constexpr int kDefaultCapacity = 200;

  Ref Add(TweenSetup setup, std::int64_t frame);
  bool IsActive(Ref ref) const;
  // The options of an active tween, or nullptr.
  TweenOptions* Options(Ref ref);
  void Kill(Ref ref, bool complete);
  int KillTarget(const Object* target, bool complete);
  void Update(const Time& time);
  void DropTarget(const Object* target);
  void Reserve(int count);
  int live() const { return live_; }
  // Live delayed calls: records that set no value (no start, no setter).
  int PendingDelayedCalls() const;
  int capacity() const { return capacity_; }

 private:
  struct Record {
    std::uint64_t serial = 0;  // 0: free
    bool dying = false;        // being completed or killed; reads inactive
    bool started = false;
    std::int64_t born = 0;  // the frame in which it was made
    float duration = 0;
    double elapsed = 0;
    const Object* key = nullptr;
    Handle<const Object> target;
    std::function<std::function<void(float)>()> start;
    std::function<void(float)> apply;
    TweenOptions options;
  };

  Record* Find(Ref ref);
  const Record* Find(Ref ref) const;
  void Begin(Record& r);
  void Finish(Ref ref, bool complete);
  void Release(std::uint32_t slot);
  bool TargetGone(const Record& r) const { return r.key && !r.target; }

  std::deque<Record> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> releasedInStep_;
  std::vector<Ref> order_;                          // creation order; may hold stale entries until the next step
  std::unordered_map<const Object*, int> targets_;  // live tweens per target
  std::uint64_t nextSerial_ = 1;
  int live_ = 0;
  int capacity_ = kDefaultCapacity;
  bool stepping_ = false;
};

}  // namespace engine
