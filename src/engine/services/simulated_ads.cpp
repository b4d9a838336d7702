/*
 * Plays the part of an ads SDK on a clock of its own. Requests only change state and queue work in
 * due_; Advance moves the clock, runs what is due and then ticks the countdown of the open ad.
 * Banners and full-screen ads live in two maps but draw their ids from one counter, and showing_
 * names the one full-screen ad on screen. An ad goes from Loaded to Showing to Used, so each can
 * be shown once. Handlers may call back into the class, so entries are looked up again after they
 * run.
 */
#include "engine/services/simulated_ads.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {
// About 50 dp on a phone: 8 % of the width, never below 50 pixels; on a wide
// screen no more than 8 % of the height, as adaptive banners are capped.
constexpr float kBannerHeightShare = 0.08f;
constexpr float kLeastBannerHeight = 50;
}  // namespace

SimulatedAds::SimulatedAds(AdsSimulation settings, World& world, const Input& input, std::uint64_t seed)
    : settings_(settings), input_(input), random_(seed), views_(world) {}

void SimulatedAds::Initialize(Callback<void(std::optional<AdsInitializationStatus>)> onComplete) {
  ++record_.initializations;
  due_.At(clock_ + settings_.latencySeconds, [this, onComplete = std::move(onComplete)] {
    std::optional<AdsInitializationStatus> status;
    // With NoStatus the callback still comes, but with an empty optional.
    if (settings_.init == AdsInit::Ok)
      status = AdsInitializationStatus{
          {{"SimulatedAdNetwork", AdapterState::Ready}, {"SimulatedMediationNetwork", AdapterState::Ready}}};
    if (onComplete) onComplete(status);
  });
}

AdSize SimulatedAds::AnchoredAdaptiveBannerSize() const {
  const Vec2 screen = input_.screenSize();
  const int width = static_cast<int>(std::lround(screen.x));
  // The share is taken of the shorter side: 1080 x 1920 gives 86.4, rounded to 86, while 400 x 300
  // gives 24, which the minimum raises to 50.
  const float share = std::min(screen.x, screen.y) * kBannerHeightShare;
  const int height = static_cast<int>(std::lround(std::max(kLeastBannerHeight, share)));
  return {width, height};
}

AdId SimulatedAds::CreateBannerView(const std::string& /*adUnitId*/, AdSize size, AdPosition /*position*/) {
  const AdId id = nextId_++;
  banners_[id].size = size;
  return id;
}

void SimulatedAds::LoadBanner(AdId view) {
  auto it = banners_.find(view);
  if (it == banners_.end()) return;  // destroyed or never made: nothing to load into
  ++record_.bannerLoads;
  // Undoes an earlier HideBanner. One made while the load is pending still holds, as the
  // completion sets only loaded.
  it->second.hidden = false;
  due_.At(clock_ + settings_.latencySeconds, [this, view] {
    // Drawn before the view is looked up, so a load whose view was destroyed meanwhile still uses
    // a random draw and can count as filled.
    const std::optional<AdError> error = LoadOutcome();
    auto banner = banners_.find(view);
    if (banner == banners_.end() || error) return;  // a banner reports nothing
    banner->second.loaded = true;
    RefreshBanner();
  });
}

void SimulatedAds::HideBanner(AdId view) {
  if (auto it = banners_.find(view); it != banners_.end()) it->second.hidden = true;
  RefreshBanner();
}

void SimulatedAds::DestroyBanner(AdId view) {
  banners_.erase(view);
  RefreshBanner();
}

void SimulatedAds::RefreshBanner() {
  // The most recent view with an ad is the one on screen.
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
    if (!it->second.loaded || it->second.hidden) continue;
    // Remembered so that Advance can notice a resize and lay the banner out again.
    bannerScreen_ = input_.screenSize();
    const float scale = ReferenceScale(bannerScreen_);
    // The inverse scale accompanies the pixel height; a scale of zero passes 0 and avoids the
    // division.
    views_.ShowBanner(static_cast<float>(it->second.size.height), scale > 0 ? 1 / scale : 0);
    return;
  }
  views_.HideBanner();
}

std::optional<AdError> SimulatedAds::LoadOutcome() {
  if (settings_.loadsFail) return AdError{kInternalError, "Internal error (simulated load failure)"};
  // A number is drawn only for a fill strictly between 0 and 1; at 0.25 the load is filled when
  // the draw is below 0.25. Shares of 0 and 1 leave the generator untouched.
  const bool filled = settings_.fill >= 1 || (settings_.fill > 0 && random_.Value() < settings_.fill);
  if (!filled) return AdError{kNoFill, "No fill (simulated)"};
  ++record_.filledLoads;
  return std::nullopt;
}

void SimulatedAds::LoadFullScreen(FullScreenKind kind, const std::string& /*adUnitId*/,
                                  Callback<void(AdId ad, std::optional<AdError> error)> onLoaded) {
  ++record_.fullScreenLoads;
  due_.At(clock_ + settings_.latencySeconds, [this, kind, onLoaded = std::move(onLoaded)] {
    std::optional<AdError> error = LoadOutcome();
    AdId ad = kNoAd;
    if (!error) {
      ad = nextId_++;
      ads_[ad].kind = kind;
    }
    // A failed load passes kNoAd with its error, and no entry is made in ads_.
    if (onLoaded) onLoaded(ad, std::move(error));
  });
}

bool SimulatedAds::CanShowAd(AdId ad) const {
  auto it = ads_.find(ad);
  return it != ads_.end() && it->second.state == AdState::Loaded;
}

void SimulatedAds::ShowFullScreen(AdId ad, Callback<void()> onReward) {
  ++record_.shows;
  if (!CanShowAd(ad) || showing_ != kNoAd) {
    // Due at the present clock means the next RunDue, even when this is called from a handler that
    // RunDue is raising.
    due_.At(clock_, [this, ad] { FailToShow(ad, {kNotReady, "The ad is not ready to be shown"}); });
    return;
  }
  FullScreenAd& entry = ads_[ad];
  if (settings_.showsFail) {
    // A failed show uses the ad up: CanShowAd is false from here on and another load is needed.
    entry.state = AdState::Used;
    due_.At(clock_, [this, ad] { FailToShow(ad, {kInternalError, "Internal error (simulated show failure)"}); });
    return;
  }
  entry.state = AdState::Showing;
  entry.onReward = std::move(onReward);
  // Counts the new reward handler, so a Raise in progress for this ad does not put an older one
  // back over it.
  ++entry.handedOver;
  due_.At(clock_, [this, ad] { Open(ad); });
}

template <class Slot, class... A>
void SimulatedAds::Raise(AdId ad, Slot slot, const A&... args) {
  auto it = ads_.find(ad);
  if (it == ads_.end()) return;
  const int handedOver = it->second.handedOver;
  auto handler = std::move(slot(it->second));
  if (handler) handler(args...);
  // Looked up again because the handler may have erased the entry. If it called
  // SetFullScreenEvents, the count went from, say, 1 to 2, and the old handler is dropped in
  // favour of the new one.
  it = ads_.find(ad);
  if (it != ads_.end() && it->second.handedOver == handedOver) slot(it->second) = std::move(handler);
}

void SimulatedAds::FailToShow(AdId ad, AdError error) {
  Raise(
      ad, [](FullScreenAd & a) -> auto& { return a.events.failedToShow; }, error);
}

void SimulatedAds::Open(AdId ad) {
  auto it = ads_.find(ad);
  // Opening was queued by ShowFullScreen, and DestroyFullScreen may have erased the ad before it
  // came due.
  if (it == ads_.end() || it->second.state != AdState::Showing) return;  // destroyed meanwhile
  showing_ = ad;
  closable_ = false;
  closing_ = false;
  closableAt_ = clock_ + settings_.countdownSeconds;
  // Seconds are rounded up, so 4.2 shows 5; taking off the tolerance first keeps 5.0000005 from
  // showing 6.
  views_.ShowFullScreen(it->second.kind, static_cast<int>(std::ceil(settings_.countdownSeconds - kDueClockTolerance)),
                        [this, ad] {
                          // Presses count only for the ad still open and after its countdown.
                          // closing_ lets just the first one queue a Close.
                          if (showing_ != ad || !closable_ || closing_) return;
                          closing_ = true;
                          due_.At(clock_, [this, ad] { Close(ad); });
                        });
  Raise(
      ad, [](FullScreenAd & a) -> auto& { return a.events.opened; });
}

void SimulatedAds::Close(AdId ad) {
  if (showing_ != ad) return;
  // Cleared before the closed event, so its handler can already show another loaded ad.
  showing_ = kNoAd;
  views_.HideFullScreen();
  auto it = ads_.find(ad);
  if (it == ads_.end()) return;
  it->second.state = AdState::Used;
  Raise(
      ad, [](FullScreenAd & a) -> auto& { return a.events.closed; });
}

void SimulatedAds::TickCountdown() {
  // Once closable_ is set this returns early, which keeps the reward to one per opening.
  if (showing_ == kNoAd || closable_) return;
  const double remaining = closableAt_ - clock_;
  if (remaining > kDueClockTolerance) {
    views_.SetCountdown(static_cast<int>(std::ceil(remaining - kDueClockTolerance)));
    return;
  }
  closable_ = true;
  // The reward comes as the countdown ends, before the player can close.
  auto it = ads_.find(showing_);
  // Read before the reward is raised, since the handler may destroy the ad and leave the iterator
  // dangling.
  const bool rewarded = it != ads_.end() && it->second.kind == FullScreenKind::Rewarded;
  if (rewarded)
    Raise(
        showing_, [](FullScreenAd & a) -> auto& { return a.onReward; });
  // A reward handler that destroyed the ad has reset showing_, and then there is no screen left to
  // put a button on.
  if (showing_ != kNoAd) views_.ShowCloseButton(rewarded);
}

void SimulatedAds::DestroyFullScreen(AdId ad) {
  // Destroying the open ad takes its screen down without raising closed. The kNoAd test keeps that
  // id from matching when nothing is open.
  if (ad == showing_ && ad != kNoAd) {
    showing_ = kNoAd;
    views_.HideFullScreen();
  }
  ads_.erase(ad);
}

void SimulatedAds::SetFullScreenEvents(AdId ad, FullScreenAdEvents events) {
  if (auto it = ads_.find(ad); it != ads_.end()) {
    it->second.events = std::move(events);
    ++it->second.handedOver;
  }
}

std::optional<FullScreenKind> SimulatedAds::fullScreenShowing() const {
  auto it = ads_.find(showing_);
  if (it == ads_.end()) return std::nullopt;
  return it->second.kind;
}

void SimulatedAds::Advance(double unscaledDelta) {
  clock_ += unscaledDelta;
  // Runs before the countdown tick, so an ad opened here with a countdown of zero becomes closable
  // in the same Advance.
  due_.RunDue(clock_);
  TickCountdown();
  if (views_.bannerShown() && input_.screenSize() != bannerScreen_) RefreshBanner();
}

}  // namespace engine
