// Key presses reach exactly one frame's updates: the frame after they were
// delivered, whichever component asks and in whatever order.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"

namespace {

using engine::Key;

// Notes, each frame, whether Escape reads pressed during its update.
class KeyWatcher : public engine::Component {
 public:
  explicit KeyWatcher(int order) : order_(order) {}
  std::vector<bool> seen;
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    seen.push_back(engine::Runtime::Current().input().WasPressed(Key::Escape));
    if (onUpdate) onUpdate();
  }
  int UpdateOrder() const override { return order_; }

 private:
  int order_;
};

class Keys : public ::testing::Test {
 protected:
  engine::Runtime rt{{}, nullptr, nullptr};
  KeyWatcher& early = rt.world().CreateObject("early").AddComponent<KeyWatcher>(-10);
  KeyWatcher& late = rt.world().CreateObject("late").AddComponent<KeyWatcher>(10);
};

TEST_F(Keys, APressBeforeAFrameReadsTrueForEveryUpdateOfThatFrameOnly) {
  rt.StepFrames(1);  // both started
  rt.input().PressKey(Key::Escape);
  rt.input().PressKey(Key::Escape);  // two presses before one frame are one
  EXPECT_FALSE(rt.input().WasPressed(Key::Escape)) << "not before its frame";
  rt.StepFrames(2);

  EXPECT_EQ(early.seen, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(late.seen, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(rt.input().WasPressed(Key::Escape)) << "cleared when its frame ends";
}

TEST_F(Keys, APressDeliveredDuringAFrameCountsForTheNextFrame) {
  rt.StepFrames(1);
  early.onUpdate = [this] {
    rt.input().PressKey(Key::Escape);
    early.onUpdate = nullptr;
  };
  rt.StepFrames(3);

  EXPECT_EQ(early.seen, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(late.seen, (std::vector<bool>{false, false, true, false})) << "the later update of the same frame too";
}

}  // namespace
