// A component that hands actions to a manager's action listener.
#include "game/framework/core/action_to_manager_behaviour.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/runtime.h"

namespace {

using zu::tarn::framework::core::ActionToManagerBehaviour;
using zu::tarn::framework::core::BaseEventArgs;
using zu::tarn::framework::core::BaseManager;

struct Tapped : BaseEventArgs {};

class CountingManager : public BaseManager {
 public:
  int actions = 0;
  int messages = 0;
  void Receive(const BaseEventArgs&) override { ++messages; }
  void ActionListener(const BaseEventArgs& e) override {
    if (dynamic_cast<const Tapped*>(&e)) ++actions;
  }
};

class TapButton : public ActionToManagerBehaviour {
 public:
  void Tap() { OnAction(Tapped{}); }
};

TEST(ActionToManagerBehaviourTest, ActionsReachTheInjectedManagerWhileItLives) {
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, std::make_unique<engine::Preferences>()};
  auto& manager = rt.world().CreateObject("manager").AddComponent<CountingManager>();
  auto& button = rt.world().CreateObject("button").AddComponent<TapButton>();

  button.Tap();  // no manager yet: dropped
  button.Inject(&manager);
  button.Tap();
  manager.OnAction(Tapped{});  // a manager's own entry point leads to the same listener
  EXPECT_EQ(manager.actions, 2);
  EXPECT_EQ(manager.messages, 0);

  button.Inject(nullptr);
  button.Tap();
  EXPECT_EQ(manager.actions, 2);

  button.Inject(&manager);
  rt.world().Destroy(&manager.gameObject());
  rt.StepFrames(1);
  button.Tap();  // the manager is gone: dropped, nothing touched
}

}  // namespace
