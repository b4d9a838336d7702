/*
 * Compares the input's screen size with the last fitted one every frame.
 */
#include "game/ui/screen_fit.h"

#include "engine/input/input.h"

void ScreenFit::Update() {
  if (services().input->screenSize() != fitted_) Refit();
}

void ScreenFit::Refit() {
  fitted_ = services().input->screenSize();
  Fit(fitted_);
}
