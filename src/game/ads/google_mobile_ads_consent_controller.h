#pragma once
// Gathers the player's consent for advertising before the ads SDK starts:
// brings the consent information up to date and, where a form is required,
// shows it. Also brings the form up again for the privacy-options button.
// The outcome and the privacy flag are shared by every instance; the consent
// SDK is the one it is handed (its component's world's).
#include <string>

#include "engine/routine/routine.h"
#include "engine/services/consent_sdk.h"
#include "game/ads/tarn_consent_status.h"

namespace zu::tarn::plugins::googleads {

class GoogleMobileAdsConsentController {
 public:
  GoogleMobileAdsConsentController(engine::ConsentSdk& sdk, std::string testDeviceId)
      : _sdk(sdk), _testDeviceId(std::move(testDeviceId)) {}

  // True once consent was given or is not required; refreshes the privacy flag first.
  bool CanRequestAds() const;
  // Runs until the consent SDK has answered (and the form, if shown, is dismissed).
  engine::Routine GatherConsent();
  static engine::Routine ShowPrivacyForm(engine::ConsentSdk& sdk);
  static bool PrivacyBtnInteractable() { return _privacyBtnInteractable; }
  static TarnConsentStatus InitializeResult() { return _initializeResult; }

 private:
  static void RefreshPrivacyFlag(engine::ConsentSdk& sdk);
  static void OnUpdated(engine::ConsentSdk& sdk, bool failed, int code, const std::string& message);
  static void OnFormDismissed(engine::ConsentSdk& sdk, bool failed, int code, const std::string& message);

  engine::ConsentSdk& _sdk;
  std::string _testDeviceId;  // kept; no step passes it on
  static inline TarnConsentStatus _initializeResult = TarnConsentStatus::None;
  static inline bool _privacyBtnInteractable = false;
};

}  // namespace zu::tarn::plugins::googleads
