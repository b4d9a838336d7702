#pragma once
// The ads SDK, simulated: every load and the initialisation complete after a
// latency of unscaled frame time; a share of the loads gets an ad (drawn from
// a generator of its own, so the game's random draws stay as they were);
// loads and shows can be made to fail. It draws what a player would see
// (ad_views.h).
//
// Callbacks and events are raised when the runtime advances the SDK at the
// start of a frame, never from inside the call that caused them: a load
// asked for in frame N completes in the first frame whose start finds the
// latency gone by (at the earliest N + 1). A shown full-screen ad opens at
// the next frame start and counts down; then a rewarded ad grants its reward
// and the close button appears; its press closes the ad at the next frame
// start.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/services/ad_views.h"
#include "engine/services/ads_sdk.h"
#include "engine/services/due_calls.h"

namespace engine {

class Input;
class World;

enum class AdsInit { Ok, NoStatus };

struct AdsSimulation {
  static constexpr double kDefaultLatencySeconds = 0.8;
  static constexpr double kDefaultCountdownSeconds = 5;
  double latencySeconds = kDefaultLatencySeconds;      // of every load and of initialisation
  double fill = 1;                                     // the share of loads that get an ad, 0 to 1
  AdsInit init = AdsInit::Ok;                          // NoStatus: completes without a status
  bool loadsFail = false;                              // every load fails with an error
  bool showsFail = false;                              // every show raises failedToShow
  double countdownSeconds = kDefaultCountdownSeconds;  // before a full-screen ad can be closed
};

// What the app asked of the simulated SDK, for tests and tools.
struct AdsRecord {
  int initializations = 0;
  int bannerLoads = 0;
  int fullScreenLoads = 0;
  int filledLoads = 0;  // loads that got an ad, banner or full screen
  int shows = 0;        // ShowFullScreen calls
  bool iosAppPauseOnBackground = false;
  bool raiseAdEventsOnMainThread = false;
  AdRequestConfiguration requestConfiguration;
};

class SimulatedAds final : public AdsSdk {
 public:
  // The error codes of failed loads and shows.
  static constexpr int kInternalError = 0;
  static constexpr int kNoFill = 3;
  static constexpr int kNotReady = 1;

  SimulatedAds(AdsSimulation settings, World& world, const Input& input, std::uint64_t seed);

  void SetIosAppPauseOnBackground(bool pause) override { record_.iosAppPauseOnBackground = pause; }
  void SetRaiseAdEventsOnMainThread(bool mainThread) override { record_.raiseAdEventsOnMainThread = mainThread; }
  void SetRequestConfiguration(const AdRequestConfiguration& configuration) override {
    record_.requestConfiguration = configuration;
  }
  void Initialize(Callback<void(std::optional<AdsInitializationStatus>)> onComplete) override;

  AdSize AnchoredAdaptiveBannerSize() const override;
  AdId CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position) override;
  void LoadBanner(AdId view) override;
  void HideBanner(AdId view) override;
  void DestroyBanner(AdId view) override;

  void LoadFullScreen(FullScreenKind kind, const std::string& adUnitId,
                      Callback<void(AdId ad, std::optional<AdError> error)> onLoaded) override;
  bool CanShowAd(AdId ad) const override;
  void ShowFullScreen(AdId ad, Callback<void()> onReward = {}) override;
  void DestroyFullScreen(AdId ad) override;
  void SetFullScreenEvents(AdId ad, FullScreenAdEvents events) override;

  // What is on screen, for tests and the state line.
  bool bannerShown() const { return views_.bannerShown(); }
  std::optional<FullScreenKind> fullScreenShowing() const;
  const AdsRecord& record() const { return record_; }
  const AdsSimulation& settings() const { return settings_; }

  // Called by the runtime at the start of each frame.
  void Advance(double unscaledDelta);

 private:
  struct Banner {
    AdSize size;
    bool loaded = false;  // has an ad to show
    bool hidden = false;
  };
  enum class AdState { Loaded, Showing, Used };
  struct FullScreenAd {
    FullScreenKind kind = FullScreenKind::Interstitial;
    AdState state = AdState::Loaded;
    FullScreenAdEvents events;
    Callback<void()> onReward;
    int handedOver = 0;  // counts the handlers given; a raise puts back only what was not replaced
  };

  // Whether a load completing now gets an ad; the error when it does not.
  std::optional<AdError> LoadOutcome();
  void Open(AdId ad);
  void Close(AdId ad);
  void FailToShow(AdId ad, AdError error);
  // Raises the handler `slot` picks from an ad's entry. The handler may
  // destroy the ad or hand over new handlers, so it is taken out for the call
  // and put back only if the ad still stands with the handlers it had.
  template <class Slot, class... A>
  void Raise(AdId ad, Slot slot, const A&... args);
  void RefreshBanner();
  void TickCountdown();

  AdsSimulation settings_;
  const Input& input_;
  Random random_;
  DueCalls due_;
  double clock_ = 0;  // unscaled seconds advanced so far
  AdId nextId_ = 1;
  std::map<AdId, Banner> banners_;
  std::map<AdId, FullScreenAd> ads_;
  AdId showing_ = kNoAd;  // the open full-screen ad
  double closableAt_ = 0;
  bool closable_ = false;
  bool closing_ = false;
  AdsRecord record_;
  Vec2 bannerScreen_;  // the screen size the banner was last laid out for
  AdViews views_;
};

}  // namespace engine
