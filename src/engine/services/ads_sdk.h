#pragma once
// The ads SDK as the game sees it: SDK-wide settings and initialisation, the
// banner view, and full-screen ads (interstitial, rewarded). Ad objects are
// plain ids (0: none). Every callback and event is raised on the main thread
// at a frame boundary, never from inside the call that caused it.
//
// The runtime owns one implementation (`Runtime::ads()`); the simulated one
// answers after a latency with a fill rate and failure modes chosen by
// `AdsSimulation` and draws what a player would see.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/callback.h"

namespace engine {

using AdId = std::uint32_t;
inline constexpr AdId kNoAd = 0;

struct AdError {
  int code = 0;
  std::string message;
};

// The child-directed and under-age tags: -1 is "unspecified".
struct AdRequestConfiguration {
  int tagForChildDirectedTreatment = -1;
  int tagForUnderAgeOfConsent = -1;
};

enum class AdapterState { NotReady, Ready };
// "NotReady", "Ready".
const char* AdapterStateName(AdapterState state);

struct AdsInitializationStatus {
  std::map<std::string, AdapterState> adapters;  // adapter class name -> state
};

struct AdSize {
  int width = 0;  // in screen pixels
  int height = 0;
};

enum class AdPosition { Bottom };
enum class FullScreenKind { Interstitial, Rewarded };
// "Interstitial", "Rewarded".
const char* FullScreenKindName(FullScreenKind kind);

// The three events of a full-screen ad.
struct FullScreenAdEvents {
  Callback<void()> opened;
  Callback<void()> closed;
  Callback<void(const AdError&)> failedToShow;
};

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;

  // SDK-wide.
  virtual void SetIosAppPauseOnBackground(bool pause) = 0;
  virtual void SetRaiseAdEventsOnMainThread(bool mainThread) = 0;
  virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
  // The status is empty when the SDK gives none.
  virtual void Initialize(Callback<void(std::optional<AdsInitializationStatus>)> onComplete) = 0;

  // Banner views.
  // The anchored adaptive size for the current orientation at full screen width.
  virtual AdSize AnchoredAdaptiveBannerSize() const = 0;
  virtual AdId CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
  // Loads a new default request into the view; it shows once it has an ad.
  virtual void LoadBanner(AdId view) = 0;
  virtual void HideBanner(AdId view) = 0;
  virtual void DestroyBanner(AdId view) = 0;

  // Full-screen ads. The completion gets the ad (kNoAd on failure) and the
  // load error, if any.
  virtual void LoadFullScreen(FullScreenKind kind, const std::string& adUnitId,
                              Callback<void(AdId ad, std::optional<AdError> error)> onLoaded) = 0;
  virtual bool CanShowAd(AdId ad) const = 0;
  // `onReward` is raised when the user earns a rewarded ad's reward.
  virtual void ShowFullScreen(AdId ad, Callback<void()> onReward = {}) = 0;
  virtual void DestroyFullScreen(AdId ad) = 0;
  // Replaces the ad's event handlers; empty handlers unsubscribe.
  virtual void SetFullScreenEvents(AdId ad, FullScreenAdEvents events) = 0;
};

}  // namespace engine
