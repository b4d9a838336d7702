#pragma once
// The consent SDK as the game sees it: the consent information update, the
// consent status, the privacy-options requirement, and the consent form. Every
// callback is raised on the main thread at a frame boundary, never from inside
// the call that caused it. The runtime owns one implementation
// (`Runtime::consent()`); the simulated one remembers the player's choice in
// the preference store.
#include <optional>

#include "engine/core/callback.h"
#include "engine/services/ads_sdk.h"

namespace engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
// "Unknown", "NotRequired", "Required", "Obtained".
const char* ConsentStatusName(ConsentStatus status);
// "Unknown", "NotRequired", "Required".
const char* PrivacyOptionsRequirementStatusName(PrivacyOptionsRequirementStatus status);

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

using ConsentError = AdError;

class ConsentSdk {
 public:
  virtual ~ConsentSdk() = default;

  virtual void Update(const ConsentRequestParameters& parameters,
                      Callback<void(std::optional<ConsentError>)> onComplete) = 0;
  virtual ConsentStatus GetConsentStatus() const = 0;
  virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
  // Loads and shows the consent form where it is required; the dismissal
  // comes in any case (at once, in a later frame, when no form is needed).
  virtual void LoadAndShowConsentFormIfRequired(Callback<void(std::optional<ConsentError>)> onDismissed) = 0;
  // The form through which a player changes an earlier choice.
  virtual void ShowPrivacyOptionsForm(Callback<void(std::optional<ConsentError>)> onDismissed) = 0;
};

}  // namespace engine
