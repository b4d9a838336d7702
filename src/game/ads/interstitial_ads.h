#pragma once
// Full-screen interstitials: shown once the ad has been loaded for the
// model's Duration seconds of game time (or at once with UseAutoShow).
#include "game/ads/ads_item_model.h"
#include "game/ads/full_screen_ads.h"

namespace zu::tarn::plugins::googleads {

class InterstitialAds : public FullScreenAds<InterstitialAdsItemModel> {
 public:
  using FullScreenAds::FullScreenAds;
  using FullScreenAds::ShowAd;

  // The game clock at which the current ad finished loading, or at which the
  // wait was restarted.
  float RequestTime = 0;
  // The next ad waits its full Duration from now.
  void RestartWait() { RequestTime = GameClock(); }

 protected:
  engine::FullScreenKind Kind() const override { return engine::FullScreenKind::Interstitial; }
  const char* Name() const override { return "InterstitialAd"; }
  bool MayShowNow() const override;
  void Show() override { Sdk().ShowFullScreen(AdsItem()); }
  void OnAdHeld() override { RequestTime = GameClock(); }

 private:
  float GameClock() const;
};

}  // namespace zu::tarn::plugins::googleads
