#pragma once
// A runtime (no backend) for routine tests that knows which frame step is
// running, so that a note reads "tag@3.5" for step 5 of frame 3. Steps: 0 =
// before the first frame, 3 = component updates, 5 = after the tweens, 7 = end
// of the frame, 8 = teardown (only when a test marks it). Two marker routines, started first, keep the step up to date;
// they count in Routines::RunningCount().
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"

namespace testing_support {

class FrameStamps {
  int step_ = 0;  // before rt, which is torn down first

 public:
  static constexpr std::size_t kMarkers = 2;

  FrameStamps() {
    auto& driver = rt.world().CreateObject("step driver");
    driver.AddComponent<Driver>(this);
    engine::Runtime::Current().routines().StartRoutine(nullptr, Mark(&step_, 5, false));
    engine::Runtime::Current().routines().StartRoutine(nullptr, Mark(&step_, 7, true));
  }

  std::string Stamp() { return std::to_string(rt.time().frameCount) + "." + std::to_string(step_); }
  void Note(const std::string& tag) { journal.push_back(tag + "@" + Stamp()); }
  // Teardown (step 8) has no marker: a test that acts there says so.
  void MarkTeardown() { step_ = 8; }
  std::int64_t frame() { return rt.time().frameCount; }

  std::vector<std::string> journal;
  std::function<void()> onUpdate;  // runs at step 3 of every frame, before other updates
  engine::Runtime rt{{}, nullptr, nullptr};

 private:
  class Driver : public engine::Component {
   public:
    explicit Driver(FrameStamps* owner) : owner_(owner) {}

   protected:
    int UpdateOrder() const override { return INT_MIN; }
    void Update() override {
      owner_->step_ = 3;
      if (owner_->onUpdate) owner_->onUpdate();
    }

   private:
    FrameStamps* owner_;
  };

  static engine::Routine Mark(int* step, int value, bool endOfFrame) {
    for (;;) {
      co_await (endOfFrame ? engine::WaitEndOfFrame() : engine::WaitNextFrame());
      *step = value;
    }
  }
};

// Counts live copies, to show that a routine's frame was destroyed.
struct Tracker {
  static inline int live = 0;
  Tracker() { ++live; }
  Tracker(const Tracker&) { ++live; }
  Tracker& operator=(const Tracker&) = default;
  ~Tracker() { --live; }
};

// Notes "<tag>.begin", waits, notes "<tag>.end".
inline engine::Routine NoteAround(FrameStamps* s, std::string tag, engine::Wait wait) {
  s->Note(tag + ".begin");
  co_await wait;
  s->Note(tag + ".end");
}

}  // namespace testing_support
