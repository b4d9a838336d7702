#pragma once
// The one component through which the game asks for ads. The game hands a
// request to ShowAds and carries on; the controller routes it to the prepared
// wrapper of the requested kind, and what happened is reported, if at all,
// through onResponseAdEvent (status first, then the request).
//
// The ad format wrappers and consent come with the ad formats; until a
// wrapper of a kind has been prepared, every request of that kind is dropped
// without a report, as for a controller whose start-up has not finished.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/ads/ads_event.h"
#include "game/ads/singleton.h"
#include "game/ads/tarn_initialize_status.h"

namespace zu::tarn::plugins::googleads {

class TarnGoogleAdsController : public Singleton<TarnGoogleAdsController> {
 public:
  static constexpr const char* kFullName = "zu.tarn.plugins.googleads.TarnGoogleAdsController";

  // Scene settings.
  bool _useConsent = true;
  bool _useTestAds = false;
  bool _useBanner = true;
  int _bannerReloadMinutes = 5;
  bool _useInterstitial = true;
  int _interstitialDurationSeconds = 30;
  bool _interstitialAutoShow = false;
  bool _useRewarded = false;
  std::string _testDeviceIdDRD;

  static inline engine::Event<events::AdsEventStatus, events::AdsEvent> onResponseAdEvent;

  // Routes the request on the single instance, not on this object.
  void ShowAds(events::AdsEvent adsEvent);
  TarnInitializeStatus InitializeResult() const { return _initializeResult; }

  // Every request the instance received, in order, with the feedback
  // sequence of its arrival (for tests and scripted play), until taken.
  struct Received {
    events::AdsEvent request;
    std::uint64_t sequence = 0;
  };
  std::vector<Received> TakeReceived();
  const std::vector<Received>& received() const { return _received; }

  // The start-up sequence (consent, SDK initialisation at most once, then
  // preparing the banner, the interstitial and the rewarded ad) runs from
  // Start; it comes with the ad formats and consent.

 private:
  void RouteRequest(const events::AdsEvent& adsEvent);

  TarnInitializeStatus _initializeResult = TarnInitializeStatus::NotInitialized;
  std::vector<Received> _received;
};

// The game flow's interstitial request (next level, moves out, the settings
// panel): an Interstitial from nowhere in particular, nothing awaited.
void RequestInterstitial();

}  // namespace zu::tarn::plugins::googleads
