// When a clip's sound is made: never without an output, at once for a short
// clip a voice needs, apart (and possibly late) for a long one, and never by
// the thread that mixes. Game time does not notice any of it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_samples.h"
#include "engine/runtime/runtime.h"

namespace {

using audio_test::PullOutput;
using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using engine::ClipSamples;

constexpr std::size_t kShortFrames = 100;
// Past Audio::kLongClipSeconds: made apart, may start late.
const std::size_t kLongFrames =
    static_cast<std::size_t>((engine::Audio::kLongClipSeconds + 1) * engine::kAudioSampleRate);

// The audio thread and the maker run at their own pace: wait for them, with a
// generous limit.
bool WaitFor(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// A mono clip of `frames` frames of `value`, counting how often it is made;
// while `held` is set its maker waits (giving up if asked to stop).
struct CountedClip {
  CountedClip(const char* name, std::size_t frames, float value = 0.25f) {
    clip = std::make_shared<const AudioClip>(name, 1, frames, [this, frames, value](std::stop_token stop) {
      ++made;
      while (held.load() && !stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return std::vector<float>(frames, value);
    });
  }
  std::atomic<int> made{0};
  std::atomic<bool> held{false};
  AudioClipPtr clip;
};

class ClipMaking : public ::testing::Test {
 protected:
  AudioSource& MakeSource(const std::string& name) { return rt.world().CreateObject(name).AddComponent<AudioSource>(); }

  PullOutput output;  // outlives the runtime, which stops it
  engine::Runtime rt{{}, nullptr, nullptr};
};

TEST_F(ClipMaking, WithoutAnOutputNoClipIsMadeAndGameTimeGoesByItsLength) {
  CountedClip effect("match", kShortFrames), music("music", kLongFrames), jingle("success", kLongFrames);
  auto& sounds = MakeSource("Sounds");
  sounds.PlayOneShot(effect.clip);
  auto& loop = MakeSource("Music");
  loop.SetClip(music.clip);
  loop.SetLoop(true);
  loop.Play();
  auto& once = MakeSource("Jingle");
  once.SetClip(jingle.clip);
  once.Play();

  rt.StepSeconds(engine::Audio::kLongClipSeconds + 0.5);
  EXPECT_TRUE(once.isPlaying()) << "a single play lasts the length known before any sample is made";
  rt.StepSeconds(1);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(loop.isPlaying());
  EXPECT_EQ(rt.audio().records().size(), 3u);
  for (const CountedClip* c : {&effect, &music, &jingle}) {
    EXPECT_EQ(c->made.load(), 0) << c->clip->name;
    EXPECT_EQ(c->clip->samples.ready(), nullptr) << c->clip->name;
  }
}

TEST_F(ClipMaking, AShortClipSoundsAtTheFirstPullAfterItsPlay) {
  rt.audio().SetOutput(&output);
  CountedClip effect("match", kShortFrames);
  MakeSource("Sounds").PlayOneShot(effect.clip);
  for (float v : output.Pull(kShortFrames)) ASSERT_FLOAT_EQ(v, 0.25f);
  EXPECT_EQ(effect.made.load(), 1);
  rt.audio().SetOutput(nullptr);
}

TEST_F(ClipMaking, ALongClipStartsFromItsBeginningOnceMadeAndGameTimeDoesNotWait) {
  rt.audio().SetOutput(&output);
  CountedClip music("music", kLongFrames);
  music.held = true;
  auto& source = MakeSource("Music");
  source.SetClip(music.clip);
  source.SetLoop(true);
  source.Play();
  ASSERT_TRUE(WaitFor([&] { return music.made.load() > 0; })) << "made apart, without anyone reading it";
  for (float v : output.Pull(64)) ASSERT_EQ(v, 0.0f) << "silent while it is made";
  EXPECT_EQ(rt.audio().voiceCount(), 1u) << "the voice waits";
  EXPECT_TRUE(source.isPlaying());

  music.held = false;
  ASSERT_TRUE(WaitFor([&] { return music.clip->samples.ready() != nullptr; }));
  for (float v : output.Pull(64)) ASSERT_FLOAT_EQ(v, 0.25f);
  EXPECT_EQ(music.made.load(), 1);
  rt.audio().SetOutput(nullptr);
}

TEST_F(ClipMaking, ClipsHandedOutBeforeTheOutputConnectsAreMadeOnceItDoes) {
  // The library's built-in clips are shared by the whole process, and another
  // test may have made them already; a clip of this test's own shows the rule.
  const AudioClipPtr match = rt.audio().Clip("match");
  ASSERT_NE(match, nullptr);
  if (match->samples.ready()) GTEST_SKIP() << "an earlier test in this process made it";
  rt.audio().SetOutput(&output);
  EXPECT_TRUE(WaitFor([&] { return match->samples.ready() != nullptr; }));
  rt.audio().SetOutput(nullptr);
}

TEST_F(ClipMaking, DisconnectingStopsALongClipBeingMadeWithoutWaitingForIt) {
  rt.audio().SetOutput(&output);
  CountedClip music("music", kLongFrames);
  music.held = true;  // never lets go unless asked to stop
  auto& source = MakeSource("Music");
  source.SetClip(music.clip);
  source.Play();
  ASSERT_TRUE(WaitFor([&] { return music.made.load() > 0; }));
  rt.audio().SetOutput(nullptr);  // hangs if the maker is not told to stop
  EXPECT_EQ(music.clip->samples.ready(), nullptr) << "what was given up on is not kept";
  music.held = false;
  EXPECT_EQ(music.clip->samples.size(), kLongFrames) << "a reader still gets it";
}

TEST(ClipSamplesMaking, TheFirstSamplesMadeAreKeptAndNoneAfterAStop) {
  int calls = 0;
  const ClipSamples samples([&calls](std::stop_token) { return std::vector<float>(3, static_cast<float>(++calls)); });
  std::stop_source stopped;
  stopped.request_stop();
  samples.MakeUnless(stopped.get_token());
  EXPECT_EQ(calls, 0) << "asked to stop before starting";
  EXPECT_EQ(samples.ready(), nullptr);

  samples.MakeUnless({});
  ASSERT_NE(samples.ready(), nullptr);
  EXPECT_EQ(samples.get(), std::vector<float>(3, 1.0f));
  samples.MakeUnless({});
  EXPECT_EQ(samples[2], 1.0f);
  EXPECT_EQ(calls, 1) << "made once";

  const ClipSamples given(std::vector<float>{1, 2});
  ASSERT_NE(given.ready(), nullptr) << "given samples are there from the start";
  EXPECT_EQ(given.size(), 2u);
}

}  // namespace
