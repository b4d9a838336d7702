// The SDL sound output: it opens under SDL's dummy driver and mixes on SDL's
// audio thread, and without a usable driver the game runs silent after one
// warning. The runtime connects the backend's output to the Audio service.
#include "engine/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "audio_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/headless/headless_backend.h"
#include "engine/runtime/runtime.h"

namespace {

using audio_test::ConstantClip;
using audio_test::WarningCapture;

// Sets SDL_AUDIODRIVER for the length of a test.
class DriverOverride {
 public:
  explicit DriverOverride(const char* driver) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    ::setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~DriverOverride() {
    if (old_)
      ::setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    else
      ::unsetenv("SDL_AUDIODRIVER");
  }

 private:
  std::optional<std::string> old_;
};

class SoundBackend : public engine::HeadlessBackend {
 public:
  SoundBackend() = default;
  explicit SoundBackend(std::unique_ptr<engine::AudioOutput> opened) : output(std::move(opened)) {}
  engine::AudioOutput* Audio() override { return output.get(); }
  std::unique_ptr<engine::AudioOutput> output = engine::sdl::OpenAudioOutput();
};

// The audio thread runs at its own pace: wait for it, with a generous limit.
bool WaitFor(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(SdlAudioOutput, OpensUnderTheDummyDriverAndMixesOnItsThread) {
  DriverOverride driver("dummy");
  auto backend = std::make_unique<SoundBackend>();
  ASSERT_NE(backend->output, nullptr) << "SDL's dummy driver is always there";
  engine::Runtime rt{{}, std::move(backend), nullptr};
  engine::Audio& audio = rt.audio();
  ASSERT_TRUE(audio.hasOutput());
  EXPECT_TRUE(WaitFor([&] { return audio.mixedFrames() > 0; })) << "the device pulls";

  auto& music = rt.world().CreateObject("Music").AddComponent<engine::AudioSource>();
  music.SetClip(ConstantClip("music", 0.1f, 4410));
  music.SetLoop(true);
  music.Play();
  music.PlayOneShot(ConstantClip("match", 0.1f, 441000));
  EXPECT_TRUE(WaitFor([&] { return audio.voiceCount() == 2; })) << "commands reach the audio thread";
  rt.world().Destroy(&music.gameObject());
  rt.StepFrames(1);
  EXPECT_TRUE(WaitFor([&] { return audio.voiceCount() == 0; })) << "a destroyed source goes quiet";
}

TEST(SdlAudioOutput, WithoutAUsableDriverTheGameRunsSilent) {
  DriverOverride driver("no_such_driver");
  WarningCapture warnings;
  auto backend = std::make_unique<SoundBackend>();
  EXPECT_EQ(backend->output, nullptr);
  EXPECT_EQ(warnings.lines.size(), 1u);

  engine::Runtime rt{{}, std::move(backend), nullptr};
  EXPECT_FALSE(rt.audio().hasOutput());
  auto& sounds = rt.world().CreateObject("Sounds").AddComponent<engine::AudioSource>();
  sounds.PlayOneShot(rt.audio().Clip("match"));
  rt.StepFrames(3);
  EXPECT_EQ(rt.audio().records().size(), 1u);
  EXPECT_EQ(warnings.lines.size(), 1u);
}

// The window opens its device on a thread of its own once its first frame is
// on screen: the output is there before, what the game started meanwhile plays
// once the device is open, and a missing device is told to the player even
// with the logger off.
std::unique_ptr<engine::sdl::BackgroundAudioOutput> OpeningOutput() {
  auto output = std::make_unique<engine::sdl::BackgroundAudioOutput>();
  output->BeginOpening();
  return output;
}

TEST(SdlAudioOutput, OpenedInTheBackgroundPlaysWhatWasStartedBeforeTheDeviceOpened) {
  DriverOverride driver("dummy");
  auto output = std::make_unique<engine::sdl::BackgroundAudioOutput>();
  engine::sdl::BackgroundAudioOutput& opener = *output;
  engine::Runtime rt{{}, std::make_unique<SoundBackend>(std::move(output)), nullptr};
  engine::Audio& audio = rt.audio();
  ASSERT_TRUE(audio.hasOutput()) << "no wait for the device";
  auto& music = rt.world().CreateObject("Music").AddComponent<engine::AudioSource>();
  music.SetClip(ConstantClip("music", 0.1f, 4410));
  music.SetLoop(true);
  music.Play();
  rt.StepFrames(2);
  EXPECT_EQ(audio.mixedFrames(), 0u) << "nothing opened yet";
  opener.BeginOpening();
  opener.BeginOpening();  // once only
  EXPECT_TRUE(WaitFor([&] { return audio.mixedFrames() > 0; })) << "the device pulls once open";
  EXPECT_TRUE(WaitFor([&] { return audio.voiceCount() == 1; }));
}

TEST(SdlAudioOutput, OpenedInTheBackgroundCanBeDroppedBeforeOrWhileItOpens) {
  DriverOverride driver("dummy");
  const struct {
    const char* name;
    bool opening;  // BeginOpening was called
    bool started;  // an Audio service started it, then stopped it
  } cases[] = {
      {"never opened nor started", false, false},
      {"opening, never started", true, false},
      {"started and stopped before it opens", false, true},
      {"started and stopped while it opens", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Audio audio;  // outlives the output: a pull after the stop would count here
    std::uint64_t mixedAtStop = 0;
    {
      auto output = std::make_unique<engine::sdl::BackgroundAudioOutput>();
      if (c.opening) output->BeginOpening();
      if (c.started) {
        audio.SetOutput(output.get());
        audio.SetOutput(nullptr);  // stops it
      }
      mixedAtStop = audio.mixedFrames();
      output->FinishOpening();
      EXPECT_FALSE(output->pulling()) << "a stopped output never starts pulling";
      EXPECT_EQ(audio.mixedFrames(), mixedAtStop) << "no pull after the stop";
    }  // waits for the opening, then closes the device
    EXPECT_EQ(audio.mixedFrames(), mixedAtStop) << "nor while it was dropped";
    EXPECT_FALSE(audio.hasOutput());
  }
  // Dropped with the game's runtime, which stops it as it goes.
  for (const bool opening : {false, true}) {
    SCOPED_TRACE(opening ? "with the runtime, while it opens" : "with the runtime, before it opens");
    auto output = std::make_unique<engine::sdl::BackgroundAudioOutput>();
    engine::sdl::BackgroundAudioOutput& opener = *output;
    if (opening) output->BeginOpening();
    engine::Runtime rt{{}, std::make_unique<SoundBackend>(std::move(output)), nullptr};
    EXPECT_TRUE(rt.audio().hasOutput());
    rt.StepFrames(1);
    if (opening) {
      opener.FinishOpening();
      EXPECT_TRUE(opener.pulling()) << "started and not stopped, it pulls";
    }
  }
}

TEST(SdlAudioOutput, OpenedInTheBackgroundWithoutADriverTellsThePlayerOnce) {
  DriverOverride driver("no_such_driver");
  const bool wasEnabled = engine::Log::Enabled();
  engine::Log::SetEnabled(false);  // as the game scene leaves it
  testing::internal::CaptureStderr();
  {
    engine::Runtime rt{{}, std::make_unique<SoundBackend>(OpeningOutput()), nullptr};
    auto& sounds = rt.world().CreateObject("Sounds").AddComponent<engine::AudioSource>();
    sounds.PlayOneShot(rt.audio().Clip("match"));
    rt.StepFrames(3);
    EXPECT_EQ(rt.audio().mixedFrames(), 0u);
  }  // the device's opening has ended
  const std::string err = testing::internal::GetCapturedStderr();
  engine::Log::SetEnabled(wasEnabled);
  EXPECT_EQ(err.find("blockfuze: no sound: "), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
}

}  // namespace
