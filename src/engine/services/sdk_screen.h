#pragma once
// What an SDK covers the game with: a full-screen ad or a consent form.
namespace engine {

enum class SdkScreen { None, Interstitial, Rewarded, ConsentForm, PrivacyForm };
// "None", "Interstitial", "Rewarded", "ConsentForm", "PrivacyForm".
const char* SdkScreenName(SdkScreen screen);

}  // namespace engine
