/*
 * Decides when an interstitial may go up: with RequestTime 100 and Duration 30 the wait ends at
 * 130. UseAutoShow skips the wait, not CanShowAd.
 */
#include "game/ads/interstitial_ads.h"

#include "engine/core/time.h"

namespace zu::tarn::plugins::googleads {

float InterstitialAds::GameClock() const { return static_cast<float>(LentServices().time->time); }

bool InterstitialAds::MayShowNow() const {
  const bool waited = GameClock() - RequestTime >= static_cast<float>(AdsItemModel().Duration);
  return (waited || AdsItemModel().UseAutoShow) && Sdk().CanShowAd(AdsItem());
}

}  // namespace zu::tarn::plugins::googleads
