/*
 * Brings the ads SDK up in a fixed order, then routes requests to one wrapper per kind of ad.
 * StartUp configures the SDK, gathers consent where needed, initialises and prepares the wrappers.
 * Requests pass through ShowAds to the world's instance; events come back through the two
 * forwarders, which put the status first and raise the shared event. The interstitial and rewarded
 * wrappers are static and belong to one runtime, so PrepareAds and the readiness queries first
 * drop those of another.
 */
#include "game/ads/tarn_google_ads_controller.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/routine/routines.h"
#include "engine/routine/waits.h"
#include "engine/services/feedback_sequence.h"

namespace zu::tarn::plugins::googleads {

void TarnGoogleAdsController::Start() { engine::StartRoutine(this, StartUp()); }

engine::Routine TarnGoogleAdsController::StartUp() {
  // Kept in a member because GatherConsent is a coroutine on this object, which must outlast the
  // wait.
  _consentController.emplace(*services().consent, _testDeviceIdDRD);
  engine::AdsSdk& sdk = *services().ads;
  sdk.SetIosAppPauseOnBackground(true);
  sdk.SetRaiseAdEventsOnMainThread(true);
  _requestConfiguration =
      engine::AdRequestConfiguration{.tagForChildDirectedTreatment = -1, .tagForUnderAgeOfConsent = -1};
  sdk.SetRequestConfiguration(_requestConfiguration);

  // Whatever consent came to, the SDK is initialised next.
  if (_useConsent && !_consentController->CanRequestAds()) co_await _consentController->GatherConsent();
  co_await InitializeAds();
  co_await engine::WaitEndOfFrame();
  // Prepared whatever the initialisation gave: after a failure their loads
  // fail and are reported.
  PrepareAds();
}

engine::Routine TarnGoogleAdsController::InitializeAds() {
  // Only the first call gets past this line. None means under way here, so a call made meanwhile
  // returns at once without waiting, as does one made after success or failure.
  if (_initializeResult != TarnInitializeStatus::NotInitialized) co_return;
  _initializeResult = TarnInitializeStatus::None;
  engine::Log::Info("##### Initializing Google Mobile Ads.");
  // The completion comes at a frame boundary after this routine has started
  // waiting; the routine, and so the controller, is alive while it waits.
  const engine::Handle<TarnGoogleAdsController> self(this);
  services().ads->Initialize([self](std::optional<engine::AdsInitializationStatus> status) {
    // A completion that finds the controller gone is dropped.
    if (TarnGoogleAdsController* controller = self.get()) controller->OnInitialized(status);
  });
  while (_initializeResult == TarnInitializeStatus::None) co_await engine::WaitEndOfFrame();
}

// Both outcomes move the result off None, which is what lets the loop in InitializeAds end. An
// empty status means failure.
void TarnGoogleAdsController::OnInitialized(const std::optional<engine::AdsInitializationStatus>& status) {
  if (!status) {
    engine::Log::Error("##### Google Mobile Ads initialization failed.");
    _initializeResult = TarnInitializeStatus::Failed;
    return;
  }
  // Adapter states are only logged: an adapter that is not ready does not turn the result into a
  // failure.
  for (const auto& [adapter, state] : status->adapters)
    engine::Log::Info("##### Adapter " + adapter + " is " + engine::AdapterStateName(state));
  engine::Log::Info("##### Google Mobile Ads initialization complete.");
  _initializeResult = TarnInitializeStatus::Success;
}

void TarnGoogleAdsController::PrepareAds() {
  // Has to come first: the code below keeps a wrapper that already exists, so one from an ended
  // runtime would otherwise be used again with its old services.
  ForgetWrappersOfAnEndedRun(services().serial);
  if (_useBanner) {
    AdsItemModel model;
    model.AdsId = _googleAdsIds.GetBannerId(_useTestAds);
    model.AdsType = AdsType::Banner;
    // The same model field carries the minutes setting here and the seconds setting for
    // interstitials.
    model.Duration = _bannerReloadMinutes;
    if (!_bannerAds) _bannerAds = std::make_unique<BannerAds>(model, services());
    _bannerAds->RequestAd();
    engine::Log::Info("##### Prepare Banner Ads Complete");
    // Takes the public route, so the controller's own banner request is also recorded among the
    // received ones.
    ShowAds(events::AdsEvent(AdsType::Banner, "", -1));
  }
  if (_useInterstitial) {
    // Taken off before it is added again below, so preparing twice does not leave this instance
    // subscribed twice to a wrapper that was kept.
    if (_interstitialAds)
      _interstitialAds->onResponseAdEvent.Remove(this, &TarnGoogleAdsController::InterstitialForwarder);
    InterstitialAdsItemModel model;
    model.AdsId = _googleAdsIds.GetInterstitialId(_useTestAds);
    model.AdsType = AdsType::Interstitial;
    model.Duration = _interstitialDurationSeconds;
    model.UseAutoShow = _interstitialAutoShow;
    // A wrapper made by an earlier instance keeps its model.
    if (!_interstitialAds) _interstitialAds = std::make_unique<InterstitialAds>(model, services());
    // Subscribed before LoadAd, so that an event raised during the load already reaches the
    // forwarder.
    _interstitialAds->onResponseAdEvent.Add(this, &TarnGoogleAdsController::InterstitialForwarder);
    _interstitialAds->LoadAd();
    engine::Log::Info("##### Prepare Interstitial Ads Complete");
  }
  if (_useRewarded) {
    if (_rewardedAds) _rewardedAds->onResponseAdEvent.Remove(this, &TarnGoogleAdsController::RewardedForwarder);
    AdsItemModel model;
    model.AdsId = _googleAdsIds.GetRewardedId(_useTestAds);
    model.AdsType = AdsType::Rewarded;
    // Rewarded ads have no wait: their MayShowNow asks only whether an ad is loaded.
    model.Duration = 0;
    if (!_rewardedAds) _rewardedAds = std::make_unique<RewardedAds>(model, services());
    _rewardedAds->onResponseAdEvent.Add(this, &TarnGoogleAdsController::RewardedForwarder);
    _rewardedAds->LoadAd();
    engine::Log::Info("##### Prepare Rewarded Ads Complete");
  }
}

void TarnGoogleAdsController::ShowAds(events::AdsEvent adsEvent) {
  if (TarnGoogleAdsController* instance = Instance(gameObject().world())) instance->RouteRequest(adsEvent);
}

void TarnGoogleAdsController::RouteRequest(const events::AdsEvent& adsEvent) {
  // Recorded before any check, so a request for a kind that is switched off is listed too.
  _received.push_back({adsEvent, engine::NextFeedbackSequence()});
  switch (adsEvent.AdsType) {
    case AdsType::Banner:
      if (_useBanner && _bannerAds) _bannerAds->ShowAd();
      return;
    case AdsType::Interstitial:
      // The flag matters as well as the pointer: the wrapper is shared, so another instance may
      // have made it while this one has interstitials switched off.
      if (_useInterstitial && _interstitialAds) _interstitialAds->ShowAd(adsEvent);
      return;
    case AdsType::Rewarded:
      if (_useRewarded && _rewardedAds) _rewardedAds->ShowAd(adsEvent);
      return;
  }
}

void TarnGoogleAdsController::InterstitialForwarder(events::AdsEvent adsEvent, events::AdsEventStatus status) {
  if (!onResponseAdEvent.Empty()) onResponseAdEvent.Invoke(status, adsEvent);
}

// The wait restarts before the event is raised, so a listener that asks for an interstitial at
// once meets the new wait. With a Duration of 30, a rewarded ad closed at 200 holds the next
// interstitial until 230, unless UseAutoShow is set.
void TarnGoogleAdsController::RewardedForwarder(events::AdsEvent adsEvent, events::AdsEventStatus status) {
  // A rewarded ad just seen: the next interstitial waits its full time again.
  if (status == events::AdsEventStatus::ResponseClosed && adsEvent.AdsType == AdsType::Rewarded && _useInterstitial &&
      _interstitialAds)
    _interstitialAds->RestartWait();
  if (!onResponseAdEvent.Empty()) onResponseAdEvent.Invoke(status, adsEvent);
}

bool TarnGoogleAdsController::IsInterstitialAdReady(const engine::World& world) {
  // Asking can change state: a world of another runtime drops the shared wrappers, and the answer
  // is then false until PrepareAds makes new ones.
  ForgetWrappersOfAnEndedRun(world.services().serial);
  return _interstitialAds && _interstitialAds->IsLoaded();
}

bool TarnGoogleAdsController::IsRewardedAdReady(const engine::World& world) {
  ForgetWrappersOfAnEndedRun(world.services().serial);
  return _rewardedAds && _rewardedAds->IsLoaded();
}

// The pointers stay set, and the interstitial and rewarded wrappers are disposed for every
// instance, since they are shared.
void TarnGoogleAdsController::Dispose() {
  if (_bannerAds) _bannerAds->Dispose();
  if (_interstitialAds) _interstitialAds->Dispose();
  if (_rewardedAds) _rewardedAds->Dispose();
}

void TarnGoogleAdsController::OnDestroy() {
  // The shared wrappers outlive this instance; its forwarders must not.
  if (_interstitialAds)
    _interstitialAds->onResponseAdEvent.Remove(this, &TarnGoogleAdsController::InterstitialForwarder);
  if (_rewardedAds) _rewardedAds->onResponseAdEvent.Remove(this, &TarnGoogleAdsController::RewardedForwarder);
  Singleton::OnDestroy();
}

void TarnGoogleAdsController::ForgetWrappersOfAnEndedRun(std::uint64_t run) {
  // Same runtime, so the wrappers are still good. Serials are compared only for equality, not for
  // order.
  if (_wrappersRuntime == run) return;
  // Their ads lived in an SDK that has gone with its runtime: let go of them
  // without a word to the SDK of this one.
  if (_interstitialAds) _interstitialAds->Abandon();
  if (_rewardedAds) _rewardedAds->Abandon();
  _interstitialAds.reset();
  _rewardedAds.reset();
  // From here on, new wrappers count as belonging to this runtime.
  _wrappersRuntime = run;
}

std::vector<TarnGoogleAdsController::Received> TarnGoogleAdsController::TakeReceived() {
  // The exchange leaves an empty list behind, so each request is handed out once.
  return std::exchange(_received, {});
}

void RequestInterstitial(engine::World& world) {
  if (TarnGoogleAdsController* ads = TarnGoogleAdsController::Instance(world))
    ads->ShowAds(events::AdsEvent(AdsType::Interstitial, "", -1));
}

}  // namespace zu::tarn::plugins::googleads
