/*
 * Turns adapter states and full-screen kinds into names, with "NotReady" and "Interstitial" as the
 * fallbacks.
 */
#include "engine/services/ads_sdk.h"

namespace engine {

const char* AdapterStateName(AdapterState state) { return state == AdapterState::Ready ? "Ready" : "NotReady"; }

const char* FullScreenKindName(FullScreenKind kind) {
  return kind == FullScreenKind::Rewarded ? "Rewarded" : "Interstitial";
}

}  // namespace engine
