#pragma once
// The one component through which the game asks for ads. When it starts it
// gathers consent, initialises the ads SDK (at most once) and prepares the
// banner, the interstitial and the rewarded ad. The game then hands a request
// to ShowAds and carries on; the controller routes it to the wrapper of the
// requested kind, and what happened is reported, if at all, through
// onResponseAdEvent (status first, then the request). A request for a kind
// that is switched off or not prepared yet is dropped without a report.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "engine/services/ads_sdk.h"
#include "game/ads/ads_event.h"
#include "game/ads/banner_ads.h"
#include "game/ads/google_ads_ids.h"
#include "game/ads/google_mobile_ads_consent_controller.h"
#include "game/ads/interstitial_ads.h"
#include "game/ads/rewarded_ads.h"
#include "game/ads/tarn_initialize_status.h"
#include "game/framework/core/singleton.h"

namespace zu::tarn::plugins::googleads {

class TarnGoogleAdsController : public framework::core::Singleton<TarnGoogleAdsController> {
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
  GoogleAdsIds _googleAdsIds;

  static inline engine::Event<events::AdsEventStatus, events::AdsEvent> onResponseAdEvent;

  // Routes the request on the single instance of this object's world, not
  // on this object.
  void ShowAds(events::AdsEvent adsEvent);
  // Whether the shared wrapper holds an ad that can be shown, asked of the
  // world whose runtime holds the ads.
  static bool IsInterstitialAdReady(const engine::World& world);
  static bool IsRewardedAdReady(const engine::World& world);
  TarnInitializeStatus InitializeResult() const { return _initializeResult; }
  void Dispose();

  // Every request the instance received, in order, with the feedback
  // sequence of its arrival (for tests and scripted play), until taken.
  struct Received {
    events::AdsEvent request;
    std::uint64_t sequence = 0;
  };
  std::vector<Received> TakeReceived();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine StartUp();
  engine::Routine InitializeAds();
  void OnInitialized(const std::optional<engine::AdsInitializationStatus>& status);
  void PrepareAds();
  void RouteRequest(const events::AdsEvent& adsEvent);
  void InterstitialForwarder(events::AdsEvent adsEvent, events::AdsEventStatus status);
  void RewardedForwarder(events::AdsEvent adsEvent, events::AdsEventStatus status);
  // `run`: the serial of the runtime asking.
  static void ForgetWrappersOfAnEndedRun(std::uint64_t run);

  std::optional<GoogleMobileAdsConsentController> _consentController;
  engine::AdRequestConfiguration _requestConfiguration;
  TarnInitializeStatus _initializeResult = TarnInitializeStatus::NotInitialized;
  std::unique_ptr<BannerAds> _bannerAds;
  // Shared by every instance; they outlive one, but not the runtime whose
  // SDK holds their ads.
  static inline std::unique_ptr<InterstitialAds> _interstitialAds;
  static inline std::unique_ptr<RewardedAds> _rewardedAds;
  static inline std::uint64_t _wrappersRuntime = 0;
  std::vector<Received> _received;
};

// The game flow's interstitial request (next level, moves out, the settings
// panel) in `world`: an Interstitial from nowhere in particular, nothing awaited.
void RequestInterstitial(engine::World& world);

}  // namespace zu::tarn::plugins::googleads
