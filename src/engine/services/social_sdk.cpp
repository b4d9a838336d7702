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
    // Taken out for the call, which may hand over new callbacks; put back
    // unless it did.
    const int calls = initializeCalls_;
    InitializedCallback callback = std::move(onInitialized_);
    if (callback) callback();
    if (initializeCalls_ == calls) onInitialized_ = std::move(callback);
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
    // As the completion: taken out for the call, put back unless replaced.
    const int calls = initializeCalls_;
    HideAppCallback callback = std::move(onHideApp_);
    if (callback) callback(shown);
    if (initializeCalls_ == calls) onHideApp_ = std::move(callback);
  }
}

}  // namespace engine
