/*
 * Takes the player's consent from unsettled to one recorded outcome. GatherConsent starts an SDK
 * update and polls the shared result once a frame; OnUpdated either settles that result at once or
 * asks for the form, and then OnFormDismissed settles it. Both handlers recompute the privacy flag
 * from the SDK before anything else. ShowPrivacyForm runs apart from this path: it refreshes the
 * flag but leaves the shared result alone.
 */
#include "game/ads/google_mobile_ads_consent_controller.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/routine/waits.h"

namespace zu::tarn::plugins::googleads {
namespace {

std::string StatusName(engine::ConsentSdk& sdk) { return engine::ConsentStatusName(sdk.GetConsentStatus()); }

}  // namespace

void GoogleMobileAdsConsentController::RefreshPrivacyFlag(engine::ConsentSdk& sdk) {
  _privacyBtnInteractable =
      sdk.GetPrivacyOptionsRequirementStatus() == engine::PrivacyOptionsRequirementStatus::Required;
}

bool GoogleMobileAdsConsentController::CanRequestAds() const {
  // Possible in a const method because the flag is static, not part of this object.
  RefreshPrivacyFlag(_sdk);
  const engine::ConsentStatus status = _sdk.GetConsentStatus();
  return status == engine::ConsentStatus::Obtained || status == engine::ConsentStatus::NotRequired;
}

engine::Routine GoogleMobileAdsConsentController::GatherConsent() {
  engine::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  // Reset before Update is called: None is what the loop below waits on, and the result is static,
  // so an earlier outcome would end the wait at once. Resetting it later could wipe out an answer
  // already given.
  _initializeResult = TarnConsentStatus::None;
  // The SDK answers while it lives: it is the one that calls back.
  engine::ConsentSdk* sdk = &_sdk;
  // Captures the SDK pointer rather than `this`, and the handlers are static, so an answer does
  // not need this controller to be alive.
  _sdk.Update(parameters, [sdk](std::optional<engine::ConsentError> error) {
    OnUpdated(*sdk, error.has_value(), error ? error->code : 0, error ? error->message : std::string());
  });
  while (_initializeResult == TarnConsentStatus::None) co_await engine::WaitEndOfFrame();
  engine::Log::Info(std::string("##### Consent step complete: ") + TarnConsentStatusName(_initializeResult));
}

void GoogleMobileAdsConsentController::OnUpdated(engine::ConsentSdk& sdk, bool failed, int code,
                                                 const std::string& message) {
  RefreshPrivacyFlag(sdk);
  if (failed) {
    engine::Log::Info("##### Consent failed. ErrorCode: " + std::to_string(code) + " ErrorMessage: " + message);
    _initializeResult = TarnConsentStatus::Failed;
    return;
  }
  const engine::ConsentStatus status = sdk.GetConsentStatus();
  // Settled without a form, so the result is set here and the wait in GatherConsent ends.
  if (status == engine::ConsentStatus::Obtained || status == engine::ConsentStatus::NotRequired) {
    engine::Log::Info(
        "##### Consent has already been gathered or not "
        "required. ConsentStatus is " +
        StatusName(sdk));
    _initializeResult =
        status == engine::ConsentStatus::Obtained ? TarnConsentStatus::Obtained : TarnConsentStatus::NotRequired;
    return;
  }
  // The result is still None on this path, which keeps GatherConsent waiting until the form's
  // callback sets it.
  engine::ConsentSdk* answering = &sdk;
  sdk.LoadAndShowConsentFormIfRequired([answering](std::optional<engine::ConsentError> error) {
    OnFormDismissed(*answering, error.has_value(), error ? error->code : 0, error ? error->message : std::string());
  });
}

void GoogleMobileAdsConsentController::OnFormDismissed(engine::ConsentSdk& sdk, bool failed, int code,
                                                       const std::string& message) {
  RefreshPrivacyFlag(sdk);
  if (failed) {
    engine::Log::Info("##### Show ConsentForm failed. ErrorCode: " + std::to_string(code) +
                      " ErrorMessage: " + message);
    _initializeResult = TarnConsentStatus::Failed;
    return;
  }
  engine::Log::Info("##### Show ConsentForm succeeded. ConsentStatus is " + StatusName(sdk));
  // Says that the form step ended without an error, not what the player chose; CanRequestAds gives
  // the answer about ads.
  _initializeResult = TarnConsentStatus::ShowForm;
}

engine::Routine GoogleMobileAdsConsentController::ShowPrivacyForm(engine::ConsentSdk& sdk) {
  // The flag lives with the routine's frame; the callback may come after the
  // routine was stopped, so it holds the flag too.
  const auto result = std::make_shared<std::optional<bool>>();
  // The privacy-options form: the consent form is required only until the
  // player has chosen, so asking for it here would bring nothing up.
  engine::ConsentSdk* answering = &sdk;
  // The shared flag has three states: empty while waiting, false after an error, true after
  // success. Either value ends the loop; which one it was is only logged, not returned to the
  // caller.
  sdk.ShowPrivacyOptionsForm([result, answering](std::optional<engine::ConsentError> error) {
    RefreshPrivacyFlag(*answering);
    if (error) {
      engine::Log::Info("##### Show ConsentForm failed. ErrorCode: " + std::to_string(error->code) +
                        " ErrorMessage: " + error->message);
      *result = false;
      return;
    }
    engine::Log::Info("##### Show ConsentForm succeeded. ConsentStatus is " + StatusName(*answering));
    *result = true;
  });
  while (!result->has_value()) co_await engine::WaitEndOfFrame();
}

}  // namespace zu::tarn::plugins::googleads
