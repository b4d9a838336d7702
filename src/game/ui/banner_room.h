#pragma once
// Keeps an interface element clear of the ad banner: the element fills its
// parent but for a band along the bottom as tall as the banner the ads SDK
// would show on this screen. The band is kept whether a banner shows or not,
// so nothing jumps when one loads or fails to.
#include "game/ui/screen_fit.h"

namespace engine {
class GameObject;
}

class BannerRoom : public ScreenFit {
 protected:
  // Before the board is fitted again to a resized screen, which reads the
  // room that the bars under this element leave.
  int UpdateOrder() const override { return -1; }
  void Fit(engine::Vec2 screen) override;
};

// A child "AboveBanner" of `parent` that fills it but for the banner's band.
engine::GameObject& AddBannerRoom(engine::GameObject& parent);
