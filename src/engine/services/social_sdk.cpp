#include "engine/services/social_sdk.h"

#include <utility>

namespace engine {
namespace {
// The frame loop's clocks are compared within a microsecond, so a delay of
// n/60 s always takes exactly n fixed frames.
constexpr double kClockTolerance = 1e-6;
}  // namespace

SocialSdk::SocialSdk(SocialSdkSettings settings)
    : settings_(settings), initialized_(settings.start == SocialStart::Already) {}

void SocialSdk::Initialize(InitializedCallback onInitialized, HideAppCallback onHideApp) {
  ++initializeCalls_;
  onInitialized_ = std::move(onInitialized);
  onHideApp_ = std::move(onHideApp);
  if (completing_) return;
  completing_ = true;
  // Already initialised: the completion still comes at the next frame.
  completeAt_ = clock_ + (initialized_ ? 0.0 : settings_.delaySeconds);
}

void SocialSdk::ReportAppShown(bool shown) {
  if (shown == appShown_) return;
  appShown_ = shown;
  shownChanges_.push_back(shown);
}

void SocialSdk::Advance(double unscaledDelta) {
  clock_ += unscaledDelta;
  if (completing_ && clock_ + kClockTolerance >= completeAt_) {
    completing_ = false;
    if (settings_.start != SocialStart::Fail) initialized_ = true;
    // A copy: the callback may hand over new callbacks.
    if (InitializedCallback callback = onInitialized_) callback();
  }
  std::vector<bool> changes;
  changes.swap(shownChanges_);
  if (!onHideApp_) return;  // no one has asked to hear of it yet
  for (bool shown : changes) {
    HideAppCallback callback = onHideApp_;
    callback(shown);
  }
}

}  // namespace engine
