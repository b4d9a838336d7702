// The mixer as the game drives it through audio sources: overlapping one-shots,
// a source's own looping clip, mute, and voices ending with their source.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/runtime/runtime.h"

namespace {

using audio_test::ConstantClip;
using audio_test::PullOutput;
using audio_test::RampClip;
using engine::AudioSource;

// Each test plays clips through AudioSource components in a live Runtime and pulls mixed frames
// from a PullOutput by hand, so the number of frames mixed is known exactly. Pulled samples are
// interleaved, left at 2 * i and right at 2 * i + 1, and are compared with sums worked out from
// the clips' constant or ramp values. Voice counts are read after a pull, once the mixer has run.
class AudioMixing : public ::testing::Test {
 protected:
  // The output is connected before the test body runs, so the first play already becomes a voice
  // instead of being recorded and dropped.
  void SetUp() override { rt.audio().SetOutput(&output); }

  AudioSource& MakeSource(const std::string& name) { return rt.world().CreateObject(name).AddComponent<AudioSource>(); }
  // The left-channel value expected from a RampClip at a frame: 0.001 at frame 0, 0.05 at frame
  // 49. Counting from 1 keeps frame 0 distinct from silence.
  float Ramp(std::size_t frame) const { return static_cast<float>(frame + 1) / 1000.0f; }

  // Members are destroyed in reverse order of declaration, so this has to stay above rt.
  PullOutput output;  // outlives the runtime, which stops it
  engine::Runtime rt{{}, nullptr, nullptr};
};

TEST_F(AudioMixing, OverlappingOneShotsAddUp) {
  // expected is (a + b * scaleB) * sourceVolume; the third case gives (0.5 + 0.5 * 0.5) * 0.5 =
  // 0.375.
  struct Case {
    float a, b, scaleB, sourceVolume, expected;
  };
  const Case cases[] = {
      {0.25f, 0.5f, 1, 1, 0.75f},
      {-0.25f, -0.5f, 1, 1, -0.75f},
      {0.5f, 0.5f, 0.5f, 0.5f, 0.375f},
      {0.5f, -0.25f, 1, 1, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " + " << c.b << " x " << c.scaleB << " at volume " << c.sourceVolume);
    // Each case gets its own source, so an earlier case's volume cannot carry over. The runtime is
    // shared, which lets the limitedFrames check after the loop cover all the cases.
    auto& source = MakeSource("Sounds");
    source.SetVolume(c.sourceVolume);
    source.PlayOneShot(ConstantClip("a", c.a, 64));
    source.PlayOneShot(ConstantClip("b", c.b, 64), c.scaleB);
    for (float v : output.Pull(64)) ASSERT_FLOAT_EQ(v, c.expected) << "below the limiter's threshold: untouched";
    EXPECT_EQ(rt.audio().voiceCount(), 0u) << "one-shots end with their clip";
    for (float v : output.Pull(8)) ASSERT_EQ(v, 0.0f);
  }
  EXPECT_EQ(rt.audio().levels().limitedFrames, 0u);
}

TEST_F(AudioMixing, ALoudPileUpIsLimitedBelowFullScale) {
  for (float sign : {1.0f, -1.0f}) {
    SCOPED_TRACE(sign);
    auto& source = MakeSource("Sounds");
    // Six separate clips of 0.5 sum to 3. One clip started six times would not do: equal plays
    // that start together are mixed below their full sum.
    for (int i = 0; i < 6; ++i) source.PlayOneShot(ConstantClip("hit" + std::to_string(i), sign * 0.5f, 4410));
    const auto out = output.Pull(4410);  // 0.1 s of a sum of 3
    for (float v : out) {
      ASSERT_LT(std::fabs(v), engine::Limiter::kCeiling + 1e-6f) << "nothing reaches full scale";
      ASSERT_EQ(v > 0, sign > 0) << "and nothing turns over";
    }
    EXPECT_NEAR(out.back(), sign * engine::Limiter::kThreshold, 0.01f) << "held at the threshold";
    output.Pull(44100);  // the gain comes back
  }
  // The levels cover both passes. sumOvers counts samples, 2 signs x 2 channels x 4410 frames =
  // 17640, while limitedFrames counts frames, 2 x 4410 = 8820. sumPeak is a magnitude, so the
  // negative pass reads 3 as well.
  const engine::Mixer::Levels levels = rt.audio().levels();
  EXPECT_FLOAT_EQ(levels.sumPeak, 3.0f);
  EXPECT_EQ(levels.sumOvers, 2u * 2 * 4410) << "every sample of the sum was past full scale";
  EXPECT_LT(levels.outputPeak, engine::Limiter::kCeiling + 1e-6f);
  EXPECT_EQ(levels.clipped, 0u);
  EXPECT_EQ(levels.limitedFrames, 2u * 4410) << "frames that came in above the threshold";
}

TEST_F(AudioMixing, OneClipStartedManyTimesAtOnceAddsUpLikeSeparatePlays) {
  auto& source = MakeSource("Sounds");
  const auto match = ConstantClip("match", 0.1f, 100);
  for (int i = 0; i < 4; ++i) source.PlayOneShot(match);
  // Four plays that start on the same sample: twice one, not four times.
  for (float v : output.Pull(50)) ASSERT_FLOAT_EQ(v, 0.2f);
  // One more in the next pull starts later: it adds in full.
  source.PlayOneShot(match);
  // The first four plays are in frames 50 to 99 of their 100 and still give 0.2 together; the new
  // one adds its whole 0.1.
  for (float v : output.Pull(50)) ASSERT_FLOAT_EQ(v, 0.3f);
  EXPECT_EQ(rt.audio().records().size(), 5u) << "every play counts";

  // Different clips started together add in full.
  output.Pull(100);
  // The pull of 100 ran out the 50 frames the fifth play had left, so these two clips are heard
  // alone.
  source.PlayOneShot(ConstantClip("a", 0.1f, 10));
  source.PlayOneShot(ConstantClip("b", 0.1f, 10));
  for (float v : output.Pull(10)) ASSERT_FLOAT_EQ(v, 0.2f);
}

TEST_F(AudioMixing, OneShotDoesNotStopOrRestartTheClipPlaying) {
  auto& source = MakeSource("Sounds");
  source.SetClip(RampClip("music", 50));
  source.SetLoop(true);
  source.Play();
  const auto before = output.Pull(10);
  source.PlayOneShot(ConstantClip("match", 0.2f, 20));
  // The music has played frames 0 to 9, so frame i here is its frame 10 + i. The one-shot lasts 20
  // frames, and from i = 20 on the music must be alone again.
  const auto during = output.Pull(30);
  for (std::size_t i = 0; i < 30; ++i)
    ASSERT_FLOAT_EQ(during[2 * i], Ramp((10 + i) % 50) + (i < 20 ? 0.2f : 0.0f)) << "frame " << i;
  EXPECT_TRUE(source.isPlaying());
  // The voice left is the looping music; the one-shot's ended with its clip.
  EXPECT_EQ(rt.audio().voiceCount(), 1u);
  EXPECT_FLOAT_EQ(before[0], Ramp(0));
}

TEST_F(AudioMixing, PlayRestartsTheOwnClipAndStopLeavesOneShots) {
  auto& source = MakeSource("Sounds");
  source.SetClip(RampClip("music", 100));
  source.SetLoop(true);
  source.Play();
  output.Pull(10);
  source.Play();  // replaces the running voice, does not add a second one
  auto out = output.Pull(1);
  // A restarted voice gives 0.001. Had the old one kept running beside it, its frame 10 would add
  // 0.011.
  EXPECT_FLOAT_EQ(out[0], Ramp(0));

  source.PlayOneShot(ConstantClip("match", 0.5f, 40));
  // Stop ends the source's own clip only. The exact 0.5 in every frame below shows that no ramp is
  // left under the one-shot.
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  out = output.Pull(40);
  for (std::size_t i = 0; i < 40; ++i) ASSERT_FLOAT_EQ(out[2 * i], 0.5f) << "frame " << i;
  EXPECT_EQ(rt.audio().voiceCount(), 0u);
}

TEST_F(AudioMixing, MuteSilencesWithoutStoppingAndStillRecords) {
  auto& source = MakeSource("Music");
  source.SetClip(RampClip("music", 100));
  source.SetLoop(true);
  source.Play();
  output.Pull(10);

  source.SetMute(true);
  EXPECT_TRUE(source.mute());
  source.PlayOneShot(ConstantClip("match", 0.5f, 100));
  for (float v : output.Pull(10)) ASSERT_EQ(v, 0.0f);
  ASSERT_FALSE(rt.audio().records().empty());
  EXPECT_EQ(rt.audio().records().back().clip, "match");
  EXPECT_TRUE(rt.audio().records().back().muted);
  // The looping music and the one-shot started under mute both hold a voice, though neither is
  // heard.
  EXPECT_EQ(rt.audio().voiceCount(), 2u);

  // Both voices ran on while muted: they come back where they would have been.
  source.SetMute(false);
  // Ten frames were pulled before the mute and ten during it, so the music resumes at its frame
  // 20, and the 100-frame one-shot is still sounding.
  const auto out = output.Pull(5);
  for (std::size_t i = 0; i < 5; ++i) ASSERT_FLOAT_EQ(out[2 * i], Ramp(20 + i) + 0.5f) << "frame " << i;
}

TEST_F(AudioMixing, LoopWrapsSeamlesslyAcrossPulls) {
  auto& source = MakeSource("Music");
  source.SetClip(RampClip("music", 100, 2));
  source.SetLoop(true);
  source.Play();
  std::vector<float> all;
  // Seven pulls of 37 make 259 frames. The clip's end falls inside the third pull (frames 74 to
  // 110) and the sixth (185 to 221), so both wraps happen in the middle of a pull.
  for (int pull = 0; pull < 7; ++pull) {
    const auto out = output.Pull(37);  // pulls that do not line up with the clip's length
    all.insert(all.end(), out.begin(), out.end());
  }
  for (std::size_t i = 0; i < all.size() / 2; ++i) {
    ASSERT_FLOAT_EQ(all[2 * i], Ramp(i % 100)) << "frame " << i;
    ASSERT_FLOAT_EQ(all[2 * i + 1], -Ramp(i % 100)) << "frame " << i;
  }
}

TEST_F(AudioMixing, MonoPlaysOnBothChannels) {
  // Each side gets the full 0.3, not a share of it.
  MakeSource("Sounds").PlayOneShot(ConstantClip("tick", 0.3f, 4));
  const auto out = output.Pull(4);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(out[2 * i], 0.3f);
    EXPECT_FLOAT_EQ(out[2 * i + 1], 0.3f);
  }
}

TEST_F(AudioMixing, VoicesEndWithTheirSourceAndOnlyTheirs) {
  struct Case {
    const char* name;
    std::function<void(engine::World&, AudioSource&)> end;
  };
  const Case cases[] = {
      {"object destroyed", [](engine::World& w, AudioSource& s) { w.Destroy(&s.gameObject()); }},
      {"component destroyed", [](engine::World& w, AudioSource& s) { w.Destroy(&s); }},
      {"parent destroyed", [](engine::World& w, AudioSource& s) { w.Destroy(s.gameObject().parent()); }},
      {"object deactivated", [](engine::World&, AudioSource& s) { s.gameObject().SetActive(false); }},
      {"component disabled", [](engine::World&, AudioSource& s) { s.SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A second source hums through the whole case, to show that ending one source leaves the
    // voices of others alone.
    auto& other = MakeSource("Other");
    other.SetClip(ConstantClip("hum", 0.125f, 10));
    other.SetLoop(true);
    other.Play();
    auto& parent = rt.world().CreateObject("Panel");
    // The handle tells the clean-up below whether the panel still exists: the case that destroys
    // the parent has already removed it.
    const engine::Handle<engine::GameObject> panel(&parent);
    auto& source = rt.world().CreateObject("Sounds", &parent).AddComponent<AudioSource>();
    source.SetClip(ConstantClip("music", 0.25f, 10));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(ConstantClip("match", 0.25f, 1000));
    // 0.125 of hum, 0.25 of music and 0.25 of the one-shot.
    EXPECT_FLOAT_EQ(output.Pull(4)[0], 0.625f);

    c.end(rt.world(), source);
    rt.StepFrames(1);
    // Just the hum remains. The one-shot is 1000 frames long and only 20 have been pulled, so it
    // cannot have run out by itself.
    for (float v : output.Pull(16)) ASSERT_FLOAT_EQ(v, 0.125f);
    EXPECT_EQ(rt.audio().voiceCount(), 1u);
    // All cases share one runtime, so the hum and the panel go too and the next case starts from
    // zero voices.
    rt.world().Destroy(&other.gameObject());
    if (panel) rt.world().Destroy(panel.get());
    rt.StepFrames(1);
    output.Pull(1);
    EXPECT_EQ(rt.audio().voiceCount(), 0u);
  }
}

TEST_F(AudioMixing, OutputConnectedLaterKeepsSourcesMuted) {
  rt.audio().SetOutput(nullptr);
  auto& source = MakeSource("Sounds");
  source.SetMute(true);
  source.PlayOneShot(ConstantClip("match", 0.5f, 8));  // headless: recorded, dropped
  EXPECT_FALSE(rt.audio().hasOutput());

  // The mute was set while no output was connected, and it has to hold for what is played through
  // this one.
  rt.audio().SetOutput(&output);
  source.PlayOneShot(ConstantClip("match", 0.5f, 8));
  for (float v : output.Pull(8)) ASSERT_EQ(v, 0.0f);
  // Both plays are recorded, the one made without an output included.
  EXPECT_EQ(rt.audio().records().size(), 2u);
}

TEST_F(AudioMixing, ReplacingTheOutputStopsTheOldOneAndDropsItsVoices) {
  auto& source = MakeSource("Music");
  source.SetClip(ConstantClip("music", 0.25f, 10));
  source.SetLoop(true);
  source.Play();
  output.Pull(1);
  PullOutput second;
  rt.audio().SetOutput(&second);
  EXPECT_FALSE(output.running());
  // The looping music is not carried over to the new output, which starts silent.
  for (float v : second.Pull(4)) ASSERT_EQ(v, 0.0f);

  PullOutput broken;
  broken.startSucceeds = false;
  audio_test::WarningCapture warnings;
  // The failed start leaves no output at all: the previous one is stopped and not taken up again,
  // and one warning is logged.
  rt.audio().SetOutput(&broken);
  EXPECT_FALSE(rt.audio().hasOutput());
  EXPECT_FALSE(second.running());
  EXPECT_EQ(warnings.lines.size(), 1u);
  rt.audio().SetOutput(nullptr);  // `second` and `broken` die before the runtime
}

}  // namespace
