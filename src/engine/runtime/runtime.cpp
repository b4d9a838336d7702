/*
 * Wires the services to the world and drives them frame by frame. The constructor seeds the
 * generators, hooks the teardown reports and hands the world pointers to the services. StepFrames
 * and RunRealTime both go through Frame, which runs FrameThroughDraw and then FinishFrame. Both
 * loops test quit_ only between frames, so a Quit during a frame lets that frame finish, its
 * preference write included.
 */
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/running_runtimes.h"

namespace engine {
namespace {
Runtime* current = nullptr;
// Another stream than the game's generator gets from the same seed.
constexpr std::uint64_t kAdsStream = 0xad5ad5ad5ad5ad5bull;
constexpr std::uint64_t kDefaultAdsSeed = 1;
// The visual effects' stream of the same seed.
constexpr std::uint64_t kEffectsStream = 0xeffec75eff3c7500ull;
constexpr std::uint64_t kDefaultEffectsSeed = 1;
// Incremented before use, so the first runtime gets serial 1 and 0 stays the value of none.
std::uint64_t lastSerial = 0;
}  // namespace

Runtime::Runtime(RuntimeOptions options, std::unique_ptr<Backend> backend, std::unique_ptr<Preferences> prefs)
    : options_(std::move(options)),
      backend_(std::move(backend)),
      prefs_(prefs ? std::move(prefs) : std::make_unique<Preferences>()),
      ads_(options_.ads, world_, input_, options_.seed.value_or(kDefaultAdsSeed) ^ kAdsStream) {
  // Runtimes can nest: the destructor puts previous_ back, so they must be destroyed in the
  // reverse order of their construction.
  previous_ = current;
  current = this;
  serial_ = ++lastSerial;
  NoteRuntimeStarted(serial_);
  // Without a seed random_ keeps the state it was constructed with, while the ads and effects
  // streams fall back to their fixed default seeds.
  if (options_.seed) random_.InitState(*options_.seed);
  effectsRandom_.InitState(options_.seed.value_or(kDefaultEffectsSeed) ^ kEffectsStream);
  world_.onDestroying.Add([this](Object* o) {
    tweens_.OnDestroyed(o);
    routines_.OnDestroyed(o);
  });
  if (backend_) input_.SetScreenSize(backend_->ScreenSize());
  if (backend_) audio_.SetOutput(backend_->Audio());
  if (backend_) backend_->SetAssetsFolder(resources_.assetsFolder());
  audio_.SetAssets(&resources_);
  // These point at this runtime's own members, so it must stay at one address while the world
  // lives.
  world_.SetServices({.time = &time_,
                      .input = &input_,
                      .tweens = &tweens_,
                      .routines = &routines_,
                      .prefs = prefs_.get(),
                      .random = &random_,
                      .effectsRandom = &effectsRandom_,
                      .resources = &resources_,
                      .analytics = &analytics_,
                      .haptics = &haptics_,
                      .social = &social_,
                      .ads = &ads_,
                      .consent = &consent_,
                      .audio = &audio_,
                      .scenes = &scenes_,
                      .options = &options_,
                      .serial = serial_});
}

Runtime::~Runtime() {
  // Runs while the services are still alive, because each teardown reports to tweens_ and
  // routines_, and before the flush, so preferences changed during teardown are still written.
  world_.DestroyAll();
  prefs_->FlushIfDirty();
  NoteRuntimeEnded(serial_);
  current = previous_;
}

Runtime& Runtime::Current() {
  assert(current && "no runtime is running");
  return *current;
}

bool Runtime::HasCurrent() { return current != nullptr; }

void Runtime::Frame(float unscaledDelta) {
  FrameThroughDraw(unscaledDelta);
  FinishFrame();
}

void Runtime::FrameThroughDraw(float unscaledDelta) {
  if (frameObserver_) frameObserver_(unscaledDelta);
  if (backend_) input_.SetScreenSize(backend_->ScreenSize());
  time_.Advance(unscaledDelta);
  input_.BeginFrame();
  for (const bool shown : input_.TakeAppShownReports()) social_.ReportAppShown(shown);
  // The SDKs get the unscaled delta, so a time scale of 0 does not stall them.
  social_.Advance(time_.unscaledDeltaTime);
  ads_.Advance(time_.unscaledDeltaTime);
  consent_.Advance(time_.unscaledDeltaTime);
  world_.StartPending();
  world_.UpdateComponents();
  tweens_.Update(time_);
  routines_.ResumeAfterUpdate(time_);
  Render();
  routines_.ResumeEndOfFrame(time_);
}

void Runtime::FinishFrame() {
  world_.FlushDestroyed();
  scenes_.ApplyPendingLoad();
  // The load can destroy objects itself; this second flush tears them down in the same frame
  // instead of leaving them for the next.
  world_.FlushDestroyed();
  prefs_->FlushIfDirty();
  input_.EndFrame();
  audio_.AfterFrame(time_.unscaledDeltaTime);
}

SdkScreen Runtime::sdkScreen() const {
  if (consent_.showing() != SdkScreen::None) return consent_.showing();
  const std::optional<FullScreenKind> ad = ads_.fullScreenShowing();
  if (!ad) return SdkScreen::None;
  return *ad == FullScreenKind::Rewarded ? SdkScreen::Rewarded : SdkScreen::Interstitial;
}

void Runtime::Render() {
  if (!backend_) return;
  Painter* painter = backend_->BeginFrame();
  // Without a painter only the picture is skipped; the routines and the rest of the frame still
  // run.
  if (!painter) return;
  renderPass_.Draw(world_, *painter, backend_->ScreenSize());
  backend_->EndFrame();
}

void Runtime::StepFrames(int frames) {
  for (int i = 0; i < frames && !quit_; ++i) Frame(kFixedStep);
}

// Rounded, not truncated: kFixedStep is a float slightly above 1/60, so 0.5 s divides to just
// under 30 and must still give 30 steps.
void Runtime::StepSeconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds / kFixedStep))); }

int Runtime::RunRealTime() {
  return RunRealTime([] { return false; });
}

int Runtime::RunRealTime(FunctionRef<bool()> interrupted) {
  if (!backend_) return 1;
  double last = backend_->PacingClockSeconds();
  while (!quit_ && !interrupted()) {
    if (!backend_->PumpEvents(input_)) break;
    const double now = backend_->PacingClockSeconds();
    // A long stall (a dragged window, a debugger) must not teleport the game.
    const float dt = static_cast<float>(std::clamp(now - last, 0.0, 0.1));
    // Taken before the frame runs, so the time spent in Frame and in the sleep below counts
    // towards the next delta.
    last = now;
    Frame(dt);
    if (time_.targetFrameRate > 0) {
      // At a target of 50 a frame gets 20 ms from now; if its work took 5 ms, the loop sleeps the
      // remaining 15.
      const double frameEnd = now + 1.0 / time_.targetFrameRate;
      const double remaining = frameEnd - backend_->PacingClockSeconds();
      if (remaining > 0) backend_->SleepSeconds(remaining);
    }
  }
  // Every frame writes what it changed; this also covers a store whose last
  // write failed and waits for a retry.
  prefs_->FlushIfDirty();
  return exitCode_;
}

void Runtime::Quit(int exitCode) {
  quit_ = true;
  exitCode_ = exitCode;
}

}  // namespace engine
