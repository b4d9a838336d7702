#pragma once
// What the simulated ads look like: a "Test ad" strip across the bottom of the
// screen (object "AdBanner") and a full-screen test ad with its countdown,
// then a close button (object "AdClose"). Built on first use on persistent
// canvases of their own, so a run that never shows an ad makes nothing.

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/services/ads_sdk.h"

namespace engine {

class GameObject;
class Text;
class World;

class AdViews {
 public:
  // Above every canvas of the game; a full-screen ad covers the banner
  // whichever was made first.
  static constexpr int kBannerSortOrder = 30000;
  static constexpr int kFullScreenSortOrder = 30001;

  explicit AdViews(World& world) : world_(world) {}

  // Shows the strip `heightPixels` tall across the screen's bottom edge;
  // `referencePerPixel` converts screen pixels to the canvas's reference pixels.
  void ShowBanner(float heightPixels, float referencePerPixel);
  void HideBanner();
  bool bannerShown() const;

  // Covers the screen (no touch reaches the game) with `seconds` to go.
  void ShowFullScreen(FullScreenKind kind, int seconds, Callback<void()> onClose);
  void SetCountdown(int seconds);
  // `rewarded`: the ad says its reward is earned.
  void ShowCloseButton(bool rewarded);
  void HideFullScreen();

 private:
  GameObject& Canvas(Handle<GameObject>& canvas, const char* name, int sortOrder);
  void BuildFullScreen();

  World& world_;
  Handle<GameObject> bannerCanvas_;
  Handle<GameObject> fullScreenCanvas_;
  Handle<GameObject> banner_;
  Handle<GameObject> fullScreen_;
  Handle<Text> kind_;
  Handle<Text> countdown_;
  Handle<GameObject> close_;
  Callback<void()> onClose_;
  int closesHandedOver_ = 0;  // counts each setting or clearing of onClose_
};

}  // namespace engine
