#pragma once
// The runtime owns the world and every platform service and runs the frame
// loop, in real time on a backend or in fixed steps for tests and tools.
//
// Frame order (Frame(dt)):
//  1. clocks advance (scaled delta = dt x timeScale); key presses delivered
//     since the last frame become this frame's; the social SDK hears of app
//     visibility changes and raises its due callbacks; the ads and consent
//     SDKs raise theirs
//  2. Start of every component made or activated before this frame
//  3. Update of every started, active component, by UpdateOrder then creation
//     (the touch facility updates first, so its reports come before the rest)
//  4. tweens and delayed calls advance (scaled and unscaled ones)
//  5. routines waiting for a frame, frames, seconds or a condition resume
//  6. the frame is drawn (if the backend draws)
//  7. routines waiting for the end of the frame resume
//  8. destroyed objects are torn down; a requested scene load happens
//  9. preferences changed during the frame are written once; this frame's
//     key presses are forgotten; a sound output that keeps game time (a
//     capture) pulls the frame's length of sound
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/backend.h"
#include "engine/core/callback.h"
#include "engine/core/function_ref.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/preferences.h"
#include "engine/resources/resources.h"
#include "engine/routine/routines.h"
#include "engine/runtime/render_pass.h"
#include "engine/services/analytics.h"
#include "engine/services/haptics.h"
#include "engine/services/runtime_options.h"
#include "engine/services/sdk_screen.h"
#include "engine/services/simulated_ads.h"
#include "engine/services/simulated_consent.h"
#include "engine/services/social_sdk.h"
#include "engine/tween/tweens.h"

namespace engine {

class Runtime {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  Runtime(RuntimeOptions options, std::unique_ptr<Backend> backend, std::unique_ptr<Preferences> prefs);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of the running program or test.
  static Runtime& Current();
  static bool HasCurrent();
  // Unique within the process: tells a runtime from an earlier one that
  // happened to live at the same address.
  std::uint64_t serial() const { return serial_; }

  void Frame(float unscaledDelta);
  // The same frame in two halves, for a page whose picture shows only once
  // its frame callback returns: through the draw and the end-of-frame
  // routines (steps 1 to 7), then the rest (steps 8 and 9: teardown, a
  // requested scene load, the preferences). Between them the page lets the
  // browser show the frame, so a splash is on screen while the next scene
  // builds, as in a window. Nothing may run between the halves but that.
  void FrameThroughDraw(float unscaledDelta);
  void FinishFrame();
  // Hears each frame's delta as the frame begins, before anything reads the
  // input delivered for it (a session recorder).
  void SetFrameObserver(Callback<void(float unscaledDelta)> observer) { frameObserver_ = std::move(observer); }
  void StepFrames(int frames);       // fixed steps of 1/60 s
  void StepSeconds(double seconds);  // round(seconds x 60) fixed steps
  // Runs in real time until the window closes, Quit(), or `interrupted`
  // (tested once per frame, e.g. a signal's flag) answers true; returns the
  // exit code. Preferences changed in the last frame are on disk by then.
  int RunRealTime(FunctionRef<bool()> interrupted);
  int RunRealTime();
  void Quit(int exitCode = 0);
  bool quitRequested() const { return quit_; }

  World& world() { return world_; }
  SceneManager& scenes() { return scenes_; }
  Time& time() { return time_; }
  Tweens& tweens() { return tweens_; }
  Routines& routines() { return routines_; }
  Input& input() { return input_; }
  Preferences& prefs() { return *prefs_; }
  // The game's decisions: the feeder, the fuzes a clear makes, the shuffle.
  Random& random() { return random_; }
  // What only shows: particle bursts, camera shakes, confetti, coin paths.
  // A stream of the seed of its own, so an effect never moves the game's
  // draws and a seed still replays the effects.
  Random& effectsRandom() { return effectsRandom_; }
  Resources& resources() { return resources_; }
  Analytics& analytics() { return analytics_; }
  Haptics& haptics() { return haptics_; }
  SocialSdk& social() { return social_; }
  AdsSdk& ads() { return ads_; }
  ConsentSdk& consent() { return consent_; }
  // The simulations behind ads() and consent(), for tests and tools.
  SimulatedAds& simulatedAds() { return ads_; }
  SimulatedConsent& simulatedConsent() { return consent_; }
  // What covers the game now: a consent form over a full-screen ad.
  SdkScreen sdkScreen() const;
  Audio& audio() { return audio_; }
  RenderPass& renderPass() { return renderPass_; }
  Backend* backend() { return backend_.get(); }
  const RuntimeOptions& options() const { return options_; }

 private:
  void Render();

  RuntimeOptions options_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Preferences> prefs_;
  Time time_;
  Random random_;
  Random effectsRandom_;
  Input input_;
  Tweens tweens_{time_};
  Routines routines_{time_};
  Resources resources_{options_.assetsFolder};
  Analytics analytics_{options_.userFolder};
  Haptics haptics_{backend_.get(), options_.vibration};
  SocialSdk social_{options_.social};
  Audio audio_;
  RenderPass renderPass_;
  World world_;  // after the services it calls into, so it is torn down first
  SceneManager scenes_{world_};
  // They draw into the world; their own generator keeps the game's draws as
  // they were whatever the ads do.
  SimulatedAds ads_;
  SimulatedConsent consent_{options_.consent, world_, *prefs_};
  Callback<void(float)> frameObserver_;
  bool quit_ = false;
  int exitCode_ = 0;
  Runtime* previous_ = nullptr;
  std::uint64_t serial_ = 0;
};

}  // namespace engine
