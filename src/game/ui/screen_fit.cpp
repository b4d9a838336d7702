#include "game/ui/screen_fit.h"

#include "engine/runtime/runtime.h"

void ScreenFit::Update() {
  if (engine::Runtime::Current().input().screenSize() != fitted_) Refit();
}

void ScreenFit::Refit() {
  fitted_ = engine::Runtime::Current().input().screenSize();
  Fit(fitted_);
}
