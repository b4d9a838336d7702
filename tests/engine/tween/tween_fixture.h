#pragma once
// A real runtime without a backend, one object to tween, and a journal of
// callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/tween/tween.h"

namespace tweentest {

// A component whose update and teardown run test code.
class Hook : public engine::Component {
 public:
  std::function<void()> onUpdate;
  std::function<void()> onDestroy;
  float fill = 0;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
};

class TweenFixture : public ::testing::Test {
 protected:
  engine::Runtime rt{{}, nullptr, nullptr};
  engine::World& world = rt.world();
  engine::GameObject& obj = world.CreateObject("target");
  std::vector<std::string> journal;

  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what); };
  }
  std::int64_t frame() { return rt.time().frameCount; }
};

}  // namespace tweentest
