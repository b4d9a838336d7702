#pragma once
// What a runtime is made with: its folders, its seed, the version it reports
// and how the simulated platform services behave. Below the runtime, so the
// services that report it (the app's version and folders) need not know the
// runtime.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/services/simulated_ads.h"
#include "engine/services/simulated_consent.h"
#include "engine/services/social_sdk.h"

namespace engine {

struct RuntimeOptions {
  std::string assetsFolder;  // data assets: JSON tables, images, sounds, fonts
  std::string dataFolder;    // the app's data folder (holds LevelDatas/)
  std::string userFolder;    // writable: analytics log; empty: nothing written
  std::optional<std::uint64_t> seed;
  std::string version = BLOCKFUZE_VERSION;  // the project's one version (CMakeLists.txt)
  SocialSdkSettings social;                 // how the simulated social SDK initialises
  AdsSimulation ads;                        // latency, fill and failures of the simulated ads SDK
  ConsentSimulation consent;                // the situation the simulated consent SDK is in
  // Whether the device reads as able to vibrate, overriding the backend's
  // answer; unset: the backend's answer, or unsupported without a backend.
  std::optional<bool> vibration;
};

}  // namespace engine
