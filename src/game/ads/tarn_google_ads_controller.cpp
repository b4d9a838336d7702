#include "game/ads/tarn_google_ads_controller.h"

#include <utility>

#include "engine/services/feedback_sequence.h"

namespace zu::tarn::plugins::googleads {

void TarnGoogleAdsController::ShowAds(events::AdsEvent adsEvent) {
  if (TarnGoogleAdsController* instance = Instance()) instance->RouteRequest(adsEvent);
}

std::vector<TarnGoogleAdsController::Received> TarnGoogleAdsController::TakeReceived() {
  return std::exchange(_received, {});
}

void RequestInterstitial() {
  if (TarnGoogleAdsController* ads = TarnGoogleAdsController::Instance())
    ads->ShowAds(events::AdsEvent(AdsType::Interstitial, "", -1));
}

void TarnGoogleAdsController::RouteRequest(const events::AdsEvent& adsEvent) {
  _received.push_back({adsEvent, engine::NextFeedbackSequence()});
  // By kind: a banner request goes to the banner wrapper's ShowAd() when
  // _useBanner is set; an interstitial or rewarded request to its wrapper's
  // ShowAd(event) when _useInterstitial or _useRewarded is set. No wrapper
  // has been prepared yet, so every request ends here without a report.
}

}  // namespace zu::tarn::plugins::googleads
