#pragma once
// An interface piece laid out for the screen's size: fitted when it wakes,
// and again whenever the screen changes size (a window resized or turned).
#include "engine/core/component.h"
#include "engine/core/math.h"

class ScreenFit : public engine::Component {
 protected:
  void Awake() override { Refit(); }
  void Update() override;
  virtual void Fit(engine::Vec2 screen) = 0;

 private:
  void Refit();
  engine::Vec2 fitted_{-1, -1};
};
