#pragma once
// The settings of one ad format's wrapper, filled in by the ads controller.
#include <string>

#include "game/ads/ads_event.h"

namespace zu::tarn::plugins::googleads {

struct AdsItemModel {
  googleads::AdsType AdsType = googleads::AdsType::Banner;
  std::string AdsId;  // the ad unit id
  // Interstitials: the least seconds between an ad's load and its show. The
  // banner carries its reload setting in minutes here, the rewarded ad 0;
  // nothing reads those two.
  int Duration = 0;
};

struct InterstitialAdsItemModel : AdsItemModel {
  bool UseAutoShow = false;  // shown without waiting for Duration
};

}  // namespace zu::tarn::plugins::googleads
