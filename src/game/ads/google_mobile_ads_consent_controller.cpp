#include "game/ads/google_mobile_ads_consent_controller.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/routine/waits.h"
#include "engine/runtime/runtime.h"

namespace zu::tarn::plugins::googleads {
namespace {

engine::ConsentSdk& Sdk() { return engine::Runtime::Current().consent(); }

std::string StatusName() { return engine::ConsentStatusName(Sdk().GetConsentStatus()); }

}  // namespace

void GoogleMobileAdsConsentController::RefreshPrivacyFlag() {
  _privacyBtnInteractable =
      Sdk().GetPrivacyOptionsRequirementStatus() == engine::PrivacyOptionsRequirementStatus::Required;
}

bool GoogleMobileAdsConsentController::CanRequestAds() const {
  RefreshPrivacyFlag();
  const engine::ConsentStatus status = Sdk().GetConsentStatus();
  return status == engine::ConsentStatus::Obtained || status == engine::ConsentStatus::NotRequired;
}

engine::Routine GoogleMobileAdsConsentController::GatherConsent() {
  engine::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  _initializeResult = TarnConsentStatus::None;
  Sdk().Update(parameters, [](std::optional<engine::ConsentError> error) {
    OnUpdated(error.has_value(), error ? error->code : 0, error ? error->message : std::string());
  });
  while (_initializeResult == TarnConsentStatus::None) co_await engine::WaitEndOfFrame();
  engine::Log::Info(std::string("##### Consent step complete: ") + TarnConsentStatusName(_initializeResult));
}

void GoogleMobileAdsConsentController::OnUpdated(bool failed, int code, const std::string& message) {
  RefreshPrivacyFlag();
  if (failed) {
    engine::Log::Info("##### Consent failed. ErrorCode: " + std::to_string(code) + " ErrorMessage: " + message);
    _initializeResult = TarnConsentStatus::Failed;
    return;
  }
  const engine::ConsentStatus status = Sdk().GetConsentStatus();
  if (status == engine::ConsentStatus::Obtained || status == engine::ConsentStatus::NotRequired) {
    engine::Log::Info(
        "##### Consent has already been gathered or not "
        "required. ConsentStatus is " +
        StatusName());
    _initializeResult =
        status == engine::ConsentStatus::Obtained ? TarnConsentStatus::Obtained : TarnConsentStatus::NotRequired;
    return;
  }
  Sdk().LoadAndShowConsentFormIfRequired([](std::optional<engine::ConsentError> error) {
    OnFormDismissed(error.has_value(), error ? error->code : 0, error ? error->message : std::string());
  });
}

void GoogleMobileAdsConsentController::OnFormDismissed(bool failed, int code, const std::string& message) {
  RefreshPrivacyFlag();
  if (failed) {
    engine::Log::Info("##### Show ConsentForm failed. ErrorCode: " + std::to_string(code) +
                      " ErrorMessage: " + message);
    _initializeResult = TarnConsentStatus::Failed;
    return;
  }
  engine::Log::Info("##### Show ConsentForm succeeded. ConsentStatus is " + StatusName());
  _initializeResult = TarnConsentStatus::ShowForm;
}

engine::Routine GoogleMobileAdsConsentController::ShowPrivacyForm() {
  // The flag lives with the routine's frame; the callback may come after the
  // routine was stopped, so it holds the flag too.
  const auto result = std::make_shared<std::optional<bool>>();
  // The privacy-options form: the consent form is required only until the
  // player has chosen, so asking for it here would bring nothing up.
  Sdk().ShowPrivacyOptionsForm([result](std::optional<engine::ConsentError> error) {
    RefreshPrivacyFlag();
    if (error) {
      engine::Log::Info("##### Show ConsentForm failed. ErrorCode: " + std::to_string(error->code) +
                        " ErrorMessage: " + error->message);
      *result = false;
      return;
    }
    engine::Log::Info("##### Show ConsentForm succeeded. ConsentStatus is " + StatusName());
    *result = true;
  });
  while (!result->has_value()) co_await engine::WaitEndOfFrame();
}

}  // namespace zu::tarn::plugins::googleads
