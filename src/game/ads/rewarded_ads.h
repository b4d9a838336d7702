#pragma once
// Full-screen rewarded ads: shown whenever one is loaded; the reward marks the
// caller's event as earned. Their show events name the placement (`From`).
#include "game/ads/ads_item_model.h"
#include "game/ads/full_screen_ads.h"

namespace zu::tarn::plugins::googleads {

class RewardedAds : public FullScreenAds<AdsItemModel> {
 public:
  using FullScreenAds::FullScreenAds;
  using FullScreenAds::ShowAd;

 protected:
  engine::FullScreenKind Kind() const override { return engine::FullScreenKind::Rewarded; }
  const char* Name() const override { return "RewardedAd"; }
  bool MayShowNow() const override { return IsLoaded(); }
  void Show() override;
  std::string ShowEventId(const char* what) const override;

 private:
  void OnReward();
};

}  // namespace zu::tarn::plugins::googleads
