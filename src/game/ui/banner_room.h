#pragma once
// Keeps an interface element clear of the ad banner: the element fills its
// parent but for a band along the bottom as tall as the banner the ads SDK
// would show on this screen. The band is kept whether a banner shows or not,
// so nothing jumps when one loads or fails to.
#include "engine/core/component.h"
#include "engine/core/math.h"

class BannerRoom : public engine::Component {
 protected:
  void Awake() override { Fit(); }
  // Before the board is fitted again to a resized screen, which reads the
  // room that the bars under this element leave.
  int UpdateOrder() const override { return -1; }
  void Update() override;

 private:
  void Fit();
  engine::Vec2 fittedScreen_{-1, -1};
};
