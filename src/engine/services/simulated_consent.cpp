/*
 * Simulates a consent SDK whose answers follow from the configured mode, from whether an update
 * has succeeded and from the choice kept in the preferences. Requests queue their results in due_,
 * and Advance raises them. A form passes through several queued steps: it is shown, a press stores
 * the choice, and a later Advance hides it and reports the dismissal. formBusy_ spans all of
 * these, so one form at a time is under way.
 */
#include "engine/services/simulated_consent.h"

#include <utility>

#include "engine/prefs/preferences.h"

namespace engine {

SimulatedConsent::SimulatedConsent(ConsentSimulation settings, World& world, Preferences& prefs)
    : settings_(settings), prefs_(prefs), view_(world) {}

ConsentChoice SimulatedConsent::choice() const {
  const int stored = prefs_.GetInt(kChoiceKey);
  if (stored == static_cast<int>(ConsentChoice::Accepted)) return ConsentChoice::Accepted;
  if (stored == static_cast<int>(ConsentChoice::Rejected)) return ConsentChoice::Rejected;
  // Any other stored number reads as no choice made.
  return ConsentChoice::None;
}

void SimulatedConsent::Update(const ConsentRequestParameters& parameters,
                              Callback<void(std::optional<ConsentError>)> onComplete) {
  ++updates_;
  lastParameters_ = parameters;
  // updated_ changes when the update completes, not when it is asked for, so a status read in
  // between is still the old one. A success is never undone by later updates.
  due_.At(clock_, [this, onComplete = std::move(onComplete)] {
    std::optional<ConsentError> error;
    if (settings_.mode == ConsentMode::UpdateError)
      error = ConsentError{kUpdateFailed, "Consent information could not be updated (simulated)"};
    else
      updated_ = true;
    if (onComplete) onComplete(std::move(error));
  });
}

// Most modes fix the answer. FirstRun alone looks at the stored choice: Unknown at first, Required
// after an update, Obtained once the player has accepted or rejected.
ConsentStatus SimulatedConsent::GetConsentStatus() const {
  switch (settings_.mode) {
    case ConsentMode::NotRequired:
      return ConsentStatus::NotRequired;
    case ConsentMode::Obtained:
      return ConsentStatus::Obtained;
    case ConsentMode::UpdateError:
      return ConsentStatus::Unknown;
    case ConsentMode::FormError:
      return updated_ ? ConsentStatus::Required : ConsentStatus::Unknown;
    case ConsentMode::FirstRun:
      break;
  }
  // A choice kept from an earlier run counts before any update.
  if (choice() != ConsentChoice::None) return ConsentStatus::Obtained;
  return updated_ ? ConsentStatus::Required : ConsentStatus::Unknown;
}

PrivacyOptionsRequirementStatus SimulatedConsent::GetPrivacyOptionsRequirementStatus() const {
  switch (settings_.mode) {
    case ConsentMode::NotRequired:
      return PrivacyOptionsRequirementStatus::NotRequired;
    case ConsentMode::Obtained:
      return PrivacyOptionsRequirementStatus::Required;
    case ConsentMode::UpdateError:
    case ConsentMode::FormError:
      return PrivacyOptionsRequirementStatus::Unknown;
    case ConsentMode::FirstRun:
      break;
  }
  // In FirstRun the privacy form becomes available only after a first choice, as there is nothing
  // to change before it.
  return choice() != ConsentChoice::None ? PrivacyOptionsRequirementStatus::Required
                                         : PrivacyOptionsRequirementStatus::Unknown;
}

// Reports the end of a request that shows no form, queued so that the caller's handler does not
// run inside its own request.
void SimulatedConsent::Dismiss(Dismissal onDismissed, std::optional<ConsentError> error) {
  due_.At(clock_, [onDismissed = std::move(onDismissed), error = std::move(error)] {
    if (onDismissed) onDismissed(error);
  });
}

void SimulatedConsent::ShowForm(ConsentFormKind kind, Dismissal onDismissed) {
  const SdkScreen screen = kind == ConsentFormKind::Consent ? SdkScreen::ConsentForm : SdkScreen::PrivacyForm;
  // Set when the form is asked for, not when it appears, so a second request in the same frame is
  // refused.
  formBusy_ = true;
  // Mutable so that the captured handler can be moved on into the next step. Asked for in frame N,
  // the form appears as N + 1 starts; pressed during that frame, it is gone as N + 2 starts.
  due_.At(clock_, [this, kind, screen, onDismissed = std::move(onDismissed)]() mutable {
    showing_ = screen;
    view_.Show(kind, [this, onDismissed = std::move(onDismissed)](bool accepted) mutable {
      // Kept at once, so a launch that ends now still remembers it.
      prefs_.SetInt(kChoiceKey, static_cast<int>(accepted ? ConsentChoice::Accepted : ConsentChoice::Rejected));
      due_.At(clock_, [this, onDismissed = std::move(onDismissed)] {
        showing_ = SdkScreen::None;
        // Freed before the handler is called, which may therefore ask for another form straight
        // away.
        formBusy_ = false;
        view_.Hide();
        if (onDismissed) onDismissed(std::nullopt);
      });
    });
  });
}

void SimulatedConsent::LoadAndShowConsentFormIfRequired(Dismissal onDismissed) {
  ++formRequests_;
  if (formBusy_) return Dismiss(std::move(onDismissed), ConsentError{kFormNotAvailable, "A form is showing already"});
  // No form needed counts as success. This is tested before FormError, so in that mode a request
  // made before the update completes is dismissed without an error, as the status is still
  // Unknown.
  if (GetConsentStatus() != ConsentStatus::Required) return Dismiss(std::move(onDismissed), std::nullopt);
  if (settings_.mode == ConsentMode::FormError)
    return Dismiss(std::move(onDismissed),
                   ConsentError{kFormFailed, "The consent form could not be loaded (simulated)"});
  ShowForm(ConsentFormKind::Consent, std::move(onDismissed));
}

void SimulatedConsent::ShowPrivacyOptionsForm(Dismissal onDismissed) {
  ++formRequests_;
  if (formBusy_) return Dismiss(std::move(onDismissed), ConsentError{kFormNotAvailable, "A form is showing already"});
  // Unlike the consent form, asking for this one when it is not required is reported as an error.
  if (GetPrivacyOptionsRequirementStatus() != PrivacyOptionsRequirementStatus::Required)
    return Dismiss(std::move(onDismissed), ConsentError{kFormNotAvailable, "Privacy options are not required"});
  ShowForm(ConsentFormKind::PrivacyOptions, std::move(onDismissed));
}

void SimulatedConsent::Advance(double unscaledDelta) {
  // The clock moves first, so calls queued at the previous clock value are due even when the delta
  // is zero.
  clock_ += unscaledDelta;
  due_.RunDue(clock_);
}

}  // namespace engine
