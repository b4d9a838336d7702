#pragma once
// The banner at the bottom of the screen: a view made for the model's ad
// unit, loaded once when shown; it reports nothing and never reloads itself.
#include "game/ads/ads_base_view.h"
#include "game/ads/ads_item_model.h"

namespace zu::tarn::plugins::googleads {

class BannerAds : public AdsBaseView<AdsItemModel> {
 public:
  using AdsBaseView::AdsBaseView;

  void RequestAd() override;
  void ShowAd() override;
  void HideAd() override;
  void DestroyAd() override;
  void Dispose() override {}

 private:
  bool _isShowing = false;
};

}  // namespace zu::tarn::plugins::googleads
