/*
 * Decides when a held interstitial may be shown, timing its wait on the game clock.
 */
#include "game/ads/interstitial_ads.h"

namespace zu::tarn::plugins::googleads {

float InterstitialAds::GameClock() { return static_cast<float>(engine::Runtime::Current().time().time); }

bool InterstitialAds::MayShowNow() const {
  const bool waited = GameClock() - RequestTime >= static_cast<float>(AdsItemModel().Duration);
  // UseAutoShow waives only the wait; the SDK must still agree.
  return (waited || AdsItemModel().UseAutoShow) && Sdk().CanShowAd(AdsItem());
}

}  // namespace zu::tarn::plugins::googleads
