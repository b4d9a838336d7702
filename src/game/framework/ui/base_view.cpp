/*
 * Ties a view's setup to the arrival of its presenter.
 */
#include "game/framework/ui/base_view.h"

#include "engine/core/game_object.h"
#include "game/framework/ui/base_presenter.h"

namespace zu::tarn::framework::ui {

void BaseView::InjectPresenter(BasePresenter& presenter) {
  _presenter = &presenter;
  // Initialize may use _presenter, so the handle is set first.
  Initialize();
}

void BaseView::Awake() { gameObject().SetActive(false); }

}  // namespace zu::tarn::framework::ui
