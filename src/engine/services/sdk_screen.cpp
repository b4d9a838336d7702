/*
 * Names the SDK screens for display or logs; a value outside the enum reads as "None", like no
 * screen at all.
 */
#include "engine/services/sdk_screen.h"

namespace engine {

const char* SdkScreenName(SdkScreen screen) {
  switch (screen) {
    case SdkScreen::None:
      return "None";
    case SdkScreen::Interstitial:
      return "Interstitial";
    case SdkScreen::Rewarded:
      return "Rewarded";
    case SdkScreen::ConsentForm:
      return "ConsentForm";
    case SdkScreen::PrivacyForm:
      return "PrivacyForm";
  }
  return "None";
}

}  // namespace engine
