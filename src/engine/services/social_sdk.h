#pragma once
// The social platform SDK, simulated: it is initialised (at once, after a
// delay, or never) and told of app activation, and it tells the app when its
// own interface covers the app (the hide-app callback).
//
// Callbacks run on the main thread at a frame boundary, when the runtime
// advances the SDK at the start of a frame, never from inside the call that
// caused them. Initialize called during frame N completes in the first frame
// whose start finds `delaySeconds` of unscaled time gone by since the call
// (within a microsecond), at the earliest in frame N + 1. The hide-app
// callback, once Initialize has handed one over, is raised whenever the app's
// shown state changes (the backend reports it through engine::Input).
#include <vector>

#include "engine/core/callback.h"
#include "engine/services/due_calls.h"

namespace engine {

enum class SocialStart {
  Already,  // initialised before the app asks
  Delay,    // initialised `delaySeconds` after Initialize
  Fail,     // Initialize completes after `delaySeconds`, still not initialised
};

struct SocialSdkSettings {
  static constexpr double kDefaultDelaySeconds = 0.3;
  SocialStart start = SocialStart::Delay;
  double delaySeconds = kDefaultDelaySeconds;
};

class SocialSdk {
 public:
  using InitializedCallback = Callback<void()>;
  using HideAppCallback = Callback<void(bool isGameShown)>;

  explicit SocialSdk(SocialSdkSettings settings = {});

  bool IsInitialized() const { return initialized_; }
  // Keeps both callbacks for the rest of the run (a later call replaces them).
  void Initialize(InitializedCallback onInitialized, HideAppCallback onHideApp);
  void ActivateApp() { ++activations_; }

  // What the app asked for, for tests and tools.
  int initializeCalls() const { return initializeCalls_; }
  int activations() const { return activations_; }

  // The platform side, called by the runtime at the start of each frame.
  void ReportAppShown(bool shown);
  // Raises what is due: the initialisation's completion, then the hide-app
  // calls for the shown changes reported since the last advance.
  void Advance(double unscaledDelta);

 private:
  SocialSdkSettings settings_;
  bool initialized_ = false;
  double clock_ = 0;         // unscaled seconds advanced so far
  DueCalls due_;             // the initialisation's completion, while one is owed
  int initializeCalls_ = 0;  // also tells whether a callback handed over new callbacks
  int activations_ = 0;
  bool appShown_ = true;
  std::vector<bool> shownChanges_;
  InitializedCallback onInitialized_;
  HideAppCallback onHideApp_;
};

}  // namespace engine
