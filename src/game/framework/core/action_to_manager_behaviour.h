#pragma once
// A component that hands actions (a button press, a trigger) to a manager's
// ActionListener. The manager is handed in with Inject and held weakly.
#include "engine/core/component.h"
#include "game/framework/core/base_event_args.h"
#include "game/framework/core/base_manager.h"
#include "game/framework/core/i_inject_instance.h"

namespace zu::tarn::framework::core {

class ActionToManagerBehaviour : public engine::Component, public IInjectInstance<BaseManager*> {
 public:
  // nullptr clears the manager.
  void Inject(BaseManager* instance) override { _manager = instance; }

 protected:
  // Dropped while no manager is set.
  void OnAction(const BaseEventArgs& e) {
    if (BaseManager* manager = _manager.get()) manager->ActionListener(e);
  }
  bool WantsUpdate() const override { return false; }

  engine::Handle<BaseManager> _manager;
};

}  // namespace zu::tarn::framework::core
