/*
 * Holds at most one banner view, made on the first show and loaded once until it is destroyed.
 */
#include "game/ads/banner_ads.h"

namespace zu::tarn::plugins::googleads {

void BannerAds::RequestAd() {
  // Frees the held view first; its id is overwritten below.
  DestroyAd();
  engine::AdsSdk& sdk = Sdk();
  SetAdsItem(sdk.CreateBannerView(AdsItemModel().AdsId, sdk.AnchoredAdaptiveBannerSize(), engine::AdPosition::Bottom));
}

void BannerAds::ShowAd() {
  if (AdsItem() == engine::kNoAd) {
    _isShowing = false;
    RequestAd();
    if (AdsItem() == engine::kNoAd) return;  // the SDK made no view: nothing to show
    // Recurses only once, since an id is now held.
    ShowAd();
    return;
  }
  if (_isShowing) return;
  Sdk().LoadBanner(AdsItem());
  _isShowing = true;
}

void BannerAds::HideAd() {
  if (AdsItem() != engine::kNoAd) Sdk().HideBanner(AdsItem());
}

void BannerAds::DestroyAd() {
  if (AdsItem() == engine::kNoAd) return;
  _isShowing = false;
  Sdk().DestroyBanner(AdsItem());
  SetAdsItem(engine::kNoAd);
}

}  // namespace zu::tarn::plugins::googleads
