#pragma once
// The consent SDK, simulated in one of five situations (ConsentMode). On a
// first run consent is Required until the player has chosen in the form; the
// choice is then kept in the preference store (kChoiceKey), so a later launch
// on the same store reads Obtained. The privacy-options entry point is
// Required once a choice exists (first run after choosing, obtained) and
// NotRequired where consent is not required.
//
// The update completes, and a form's dismissal comes, when the runtime
// advances the SDK at the start of a frame, never inside the call that
// caused them: the update at the next frame start, a dismissal at the frame
// start after the player's choice (or the next one when no form is shown).
// The forms are drawn by ConsentFormView.
#include <optional>

#include "engine/core/callback.h"
#include "engine/services/consent_form_view.h"
#include "engine/services/consent_sdk.h"
#include "engine/services/due_calls.h"
#include "engine/services/sdk_screen.h"

namespace engine {

class Preferences;
class World;

enum class ConsentMode {
  FirstRun,     // Required until the player chooses; the choice is remembered
  NotRequired,  // NotRequired; no form
  Obtained,     // Obtained, as if chosen on an earlier run
  UpdateError,  // the update completes with an error
  FormError,    // Required; the form's dismissal carries an error
};

struct ConsentSimulation {
  ConsentMode mode = ConsentMode::FirstRun;
};

enum class ConsentChoice { None = 0, Accepted = 1, Rejected = 2 };

class SimulatedConsent final : public ConsentSdk {
 public:
  // The preference that keeps the player's choice (a ConsentChoice value).
  static constexpr const char* kChoiceKey = "SimulatedConsentChoice";
  // The error codes of the update and of the forms.
  static constexpr int kUpdateFailed = 1;
  static constexpr int kFormFailed = 2;
  static constexpr int kFormNotAvailable = 3;

  SimulatedConsent(ConsentSimulation settings, World& world, Preferences& prefs);

  void Update(const ConsentRequestParameters& parameters,
              Callback<void(std::optional<ConsentError>)> onComplete) override;
  ConsentStatus GetConsentStatus() const override;
  PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override;
  void LoadAndShowConsentFormIfRequired(Callback<void(std::optional<ConsentError>)> onDismissed) override;
  void ShowPrivacyOptionsForm(Callback<void(std::optional<ConsentError>)> onDismissed) override;

  // For tests and the state line.
  ConsentChoice choice() const;
  SdkScreen showing() const { return showing_; }
  int updates() const { return updates_; }
  // The parameters of the latest update; empty before the first.
  const std::optional<ConsentRequestParameters>& lastUpdateParameters() const { return lastParameters_; }
  int formRequests() const { return formRequests_; }
  const ConsentSimulation& settings() const { return settings_; }

  // Called by the runtime at the start of each frame.
  void Advance(double unscaledDelta);

 private:
  using Dismissal = Callback<void(std::optional<ConsentError>)>;
  void Dismiss(Dismissal onDismissed, std::optional<ConsentError> error);
  void ShowForm(ConsentFormKind kind, Dismissal onDismissed);

  ConsentSimulation settings_;
  Preferences& prefs_;
  DueCalls due_;
  double clock_ = 0;
  bool updated_ = false;
  int updates_ = 0;
  std::optional<ConsentRequestParameters> lastParameters_;
  int formRequests_ = 0;
  SdkScreen showing_ = SdkScreen::None;
  bool formBusy_ = false;  // a form is asked for or showing
  ConsentFormView view_;
};

}  // namespace engine
