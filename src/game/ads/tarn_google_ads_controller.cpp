#include "game/ads/tarn_google_ads_controller.h"

namespace zu::tarn::plugins::googleads {

void TarnGoogleAdsController::ShowAds(events::AdsEvent adsEvent) {
  if (TarnGoogleAdsController* instance = Instance()) instance->RouteRequest(adsEvent);
}

void TarnGoogleAdsController::RouteRequest(const events::AdsEvent& /*adsEvent*/) {
  // By kind: a banner request goes to the banner wrapper's ShowAd() when
  // _useBanner is set; an interstitial or rewarded request to its wrapper's
  // ShowAd(event) when _useInterstitial or _useRewarded is set. No wrapper
  // has been prepared yet, so every request ends here without a report.
}

}  // namespace zu::tarn::plugins::googleads
