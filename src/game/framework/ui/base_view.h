#pragma once
// One view, driven by one presenter. A view hides its own object when it is
// created (Awake); its presenter shows it. Initialize runs once the presenter
// is set. A derived view that overrides Awake calls BaseView::Awake.
#include "engine/core/component.h"
#include "game/framework/ui/i_presentable.h"

namespace zu::tarn::framework::ui {

class BaseView : public engine::Component, public IPresentable {
 public:
  void InjectPresenter(BasePresenter& presenter) override;

 protected:
  void Awake() override;
  virtual void Initialize() = 0;

  engine::Handle<BasePresenter> _presenter;
};

}  // namespace zu::tarn::framework::ui
