#include "game/ads/rewarded_ads.h"

namespace zu::tarn::plugins::googleads {

void RewardedAds::Show() {
  const std::weak_ptr<int> life = Alive();
  Sdk().ShowFullScreen(AdsItem(), [this, life] {
    if (!life.expired()) OnReward();
  });
}

void RewardedAds::OnReward() {
  // A reward that comes after the close has started the next load finds no
  // request: it is reported on an event of its own, marked earned.
  events::AdsEvent e = CurrentEvent();
  e.IsEarnedReward = true;
  if (_currentAdsEvent) _currentAdsEvent->IsEarnedReward = true;
  Report(e, events::AdsEventStatus::ResponseEarnReward);
}

std::string RewardedAds::ShowEventId(const char* what) const {
  std::string id = std::string(Name()) + ":" + what;
  const std::string& from = CurrentEvent().From;
  if (!from.empty()) id += ":" + from;
  return id;
}

}  // namespace zu::tarn::plugins::googleads
