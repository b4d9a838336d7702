#include "engine/services/social_sdk.h"

#include <utility>

namespace engine {

SocialSdk::SocialSdk(SocialSdkSettings settings)
    : settings_(settings), initialized_(settings.start == SocialStart::Already) {}

void SocialSdk::Initialize(InitializedCallback onInitialized, HideAppCallback onHideApp) {
  ++initializeCalls_;
  onInitialized_ = std::move(onInitialized);
  onHideApp_ = std::move(onHideApp);
  if (!due_.empty()) return;
  // Already initialised: the completion still comes at the next frame.
  due_.At(clock_ + (initialized_ ? 0.0 : settings_.delaySeconds), [this] {
    if (settings_.start != SocialStart::Fail) initialized_ = true;
    // A copy: the callback may hand over new callbacks.
    if (InitializedCallback callback = onInitialized_) callback();
  });
}

void SocialSdk::ReportAppShown(bool shown) {
  if (shown == appShown_) return;
  appShown_ = shown;
  shownChanges_.push_back(shown);
}

void SocialSdk::Advance(double unscaledDelta) {
  clock_ += unscaledDelta;
  due_.RunDue(clock_);
  std::vector<bool> changes;
  changes.swap(shownChanges_);
  if (!onHideApp_) return;  // no one has asked to hear of it yet
  for (bool shown : changes) {
    HideAppCallback callback = onHideApp_;
    callback(shown);
  }
}

}  // namespace engine
