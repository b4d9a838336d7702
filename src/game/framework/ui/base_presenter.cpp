/*
 * Links a view below to a manager above through handles that are looked up at each use, so an
 * unset end is skipped or logged instead of dereferenced.
 */
#include "game/framework/ui/base_presenter.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/framework/core/type_short_name.h"

namespace zu::tarn::framework::ui {

void BasePresenter::Awake() {
  // BaseView::InjectPresenter runs the view's Initialize before it returns, so a derived Awake
  // prepares whatever Initialize reads before calling this one.
  if (BaseView* v = view.get())
    v->InjectPresenter(*this);
  else
    engine::Log::Error("No view set for [" + core::ShortNameOf(*this) + "]");
}

void BasePresenter::InjectManager(core::BaseManager& manager) { core::JoinManager(_manager, manager, *this); }

void BasePresenter::ShowView() {
  if (BaseView* v = view.get()) v->gameObject().SetActive(true);
}

void BasePresenter::HideView() {
  if (BaseView* v = view.get()) v->gameObject().SetActive(false);
}

void BasePresenter::BroadcastUpward(const core::BaseEventArgs& e) {
  if (core::BaseManager* manager = _manager.get())
    manager->Receive(e);
  else
    engine::Log::Error("The interface manager is not initialised [" + core::ShortNameOf(*this) + "]");
}

}  // namespace zu::tarn::framework::ui
