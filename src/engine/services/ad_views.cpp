/*
 * Builds and drives the simulated banner strip and the full-screen ad. Each is built when first
 * shown and afterwards only switched active or inactive. A full-screen ad runs from ShowFullScreen
 * through SetCountdown to ShowCloseButton and HideFullScreen; the caller keeps the time. Pressing
 * the close button only runs the stored callback, so hiding the ad is left to the caller.
 */
#include "engine/services/ad_views.h"

#include <string>
#include <utility>

#include "engine/core/world.h"
#include "engine/services/sdk_widgets.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {
using sdk_widgets::Place;
constexpr Color kBannerColor = Color::Hex(0xfbbc04);
constexpr Color kAdGround = Color::Hex(0x303134);
}  // namespace

GameObject& AdViews::Canvas(Handle<GameObject>& canvas, const char* name, int sortOrder) {
  if (!canvas) canvas = &sdk_widgets::OverlayCanvas(world_, name, sortOrder);
  return *canvas;
}

void AdViews::ShowBanner(float heightPixels, float referencePerPixel) {
  if (!banner_) {
    GameObject& strip = sdk_widgets::Box(Canvas(bannerCanvas_, "AdBannerCanvas", kBannerSortOrder), "AdBanner",
                                         {.anchorMin = {0, 1}, .anchorMax = {1, 1}});
    Image& ground = strip.AddComponent<Image>();
    ground.color = kBannerColor;
    ground.blocksTouches = true;  // a real banner takes its taps
    sdk_widgets::Caption(strip, "Label", "Test ad", 40, sdk_widgets::kInk, true);
    banner_ = &strip;
  }
  // Stretched across the screen; its height follows the screen's scale.
  auto* rect = banner_->GetComponent<UIRect>();
  rect->pivot = {0.5f, 1};
  // The anchors already span the full width, so a width delta of 0 adds nothing to it. A banner of
  // 150 screen pixels at 0.5 reference pixels each becomes 75 high.
  rect->sizeDelta = {0, heightPixels * referencePerPixel};
  banner_->SetActive(true);
}

void AdViews::HideBanner() {
  if (banner_) banner_->SetActive(false);
}

bool AdViews::bannerShown() const { return banner_ && banner_->activeInHierarchy(); }

void AdViews::BuildFullScreen() {
  Panel& panel =
      Panel::Create(Canvas(fullScreenCanvas_, "AdFullScreenCanvas", kFullScreenSortOrder), "AdFullScreen", kAdGround);
  GameObject& screen = panel.gameObject();
  GameObject& title = sdk_widgets::Box(screen, "Title", {.position = {0, -260}, .size = {900, 140}});
  sdk_widgets::Caption(title, "Label", "Test ad", 96, Color::White(), true);
  GameObject& kind = sdk_widgets::Box(screen, "Kind", {.position = {0, -120}, .size = {900, 100}});
  kind_ = &sdk_widgets::Caption(kind, "Label", "", 56, Color::White());
  // The countdown and the close button share one corner, so ShowFullScreen and ShowCloseButton
  // switch one off and the other on.
  GameObject& countdown = sdk_widgets::Box(
      screen, "Countdown",
      {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .position = {-60, 80}, .size = {420, 120}});
  countdown_ = &sdk_widgets::Caption(countdown, "Label", "", 48, Color::White());
  Button& close = sdk_widgets::TextButton(
      screen, "AdClose", "Close",
      {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .position = {-60, 80}, .size = {280, 120}},
      sdk_widgets::kAccent);
  // The handler reads the current close, so the one button serves every ad.
  close.onClick.Add([this] {
    // Taken out for the call, which may show or hide an ad; put back unless it did.
    const int handedOver = closesHandedOver_;
    // The local keeps the callback alive while it runs, even if it calls HideFullScreen, which
    // clears onClose_.
    Callback<void()> onClose = std::move(onClose_);
    if (onClose) onClose();
    // An unchanged count means no show or hide happened during the call, so another press must
    // find the same callback. If the count went from 3 to 4, onClose_ already holds the newer
    // state and the old callback is dropped.
    if (closesHandedOver_ == handedOver) onClose_ = std::move(onClose);
  });
  close_ = &close.gameObject();
  fullScreen_ = &screen;
}

void AdViews::ShowFullScreen(FullScreenKind kind, int seconds, Callback<void()> onClose) {
  if (!fullScreen_) BuildFullScreen();
  onClose_ = std::move(onClose);
  ++closesHandedOver_;
  kind_->text = kind == FullScreenKind::Rewarded ? "Rewarded" : "Interstitial";
  // The screen is reused, so this undoes what ShowCloseButton left behind from the previous ad
  // before the screen becomes visible.
  close_->SetActive(false);
  countdown_->gameObject().parent()->SetActive(true);
  SetCountdown(seconds);
  fullScreen_->SetActive(true);
}

void AdViews::SetCountdown(int seconds) {
  if (countdown_) countdown_->text = "Close in " + std::to_string(seconds);
}

void AdViews::ShowCloseButton(bool rewarded) {
  // Before the first full-screen ad is built, the handles used below are still empty.
  if (!fullScreen_) return;
  if (rewarded) kind_->text = "Rewarded: reward earned";
  countdown_->gameObject().parent()->SetActive(false);
  close_->SetActive(true);
}

void AdViews::HideFullScreen() {
  onClose_ = nullptr;
  // Clearing counts too; otherwise the close handler would put back the callback of an ad that was
  // hidden during its own call.
  ++closesHandedOver_;
  if (fullScreen_) fullScreen_->SetActive(false);
}

}  // namespace engine
