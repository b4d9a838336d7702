#pragma once
// A presenter under a manager, driving one view. When it is created (Awake)
// it hands itself to its view, which then initialises. Messages from the view
// go up to the manager with BroadcastUpward; the manager's messages arrive in
// Receive. A derived presenter that overrides Awake calls
// BasePresenter::Awake.
#include "engine/core/component.h"
#include "game/framework/core/base_event_args.h"
#include "game/framework/core/base_manager.h"
#include "game/framework/core/i_manageable.h"
#include "game/framework/core/i_receivable.h"
#include "game/framework/ui/base_view.h"

namespace zu::tarn::framework::ui {

class BasePresenter : public engine::Component, public core::IReceivable, public core::IManageable {
 public:
  // Scene settings.
  engine::Handle<BaseView> view;

  // Joins the manager as its child; a second manager is refused.
  void InjectManager(core::BaseManager& manager) final;
  // Make the view's object active / inactive.
  virtual void ShowView();
  virtual void HideView();
  void Receive(const core::BaseEventArgs& baseEventArgs) override = 0;

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }
  virtual void BroadcastUpward(const core::BaseEventArgs& e);

 private:
  engine::Handle<core::BaseManager> _manager;
};

}  // namespace zu::tarn::framework::ui
