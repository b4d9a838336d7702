/*
 * Ties a button to the consent controller's ShowPrivacyForm. Awake finds the button, and the click
 * handler is attached while the component is enabled. A click starts a routine that waits for the
 * form, then asks the SDK whether the button is still needed.
 */
#include "game/ads/tarn_privacy_btn.h"

#include "engine/core/game_object.h"
#include "engine/routine/routines.h"
#include "engine/services/consent_sdk.h"
#include "engine/ui/button.h"
#include "game/ads/google_mobile_ads_consent_controller.h"

namespace zu::tarn::plugins::googleads {

void TarnPrivacyBtn::Awake() {
  _btn = gameObject().GetComponent<engine::Button>();
  if (engine::Button* button = _btn.get()) {
    gameObject().SetActive(true);
    button->interactable = true;
  }
}

void TarnPrivacyBtn::OnEnable() {
  if (engine::Button* button = _btn.get()) button->onClick.Add(this, &TarnPrivacyBtn::OnClick);
}

void TarnPrivacyBtn::OnDisable() {
  if (engine::Button* button = _btn.get()) button->onClick.RemoveAll();
}

void TarnPrivacyBtn::OnClick() { engine::StartRoutine(this, ShowForm()); }

engine::Routine TarnPrivacyBtn::ShowForm() {
  // Locked before the wait, so a second press cannot start another form.
  if (engine::Button* button = _btn.get()) button->interactable = false;
  co_await GoogleMobileAdsConsentController::ShowPrivacyForm(*services().consent);
  // ShowPrivacyForm gives no result, so a failed form ends here too; the button comes back while
  // the requirement stands.
  const bool stillNeeded =
      services().consent->GetPrivacyOptionsRequirementStatus() == engine::PrivacyOptionsRequirementStatus::Required;
  if (stillNeeded) {
    if (engine::Button* button = _btn.get()) button->interactable = true;
  } else {
    gameObject().SetActive(false);
  }
}

}  // namespace zu::tarn::plugins::googleads
