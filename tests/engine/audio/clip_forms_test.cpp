// The two forms of a clip's samples: a recipe drawn stretch by stretch makes
// the very samples of one canvas of the whole, its 16-bit form is its floats
// rounded, and a device plays the 16-bit form while an output that keeps game
// time plays the floats exactly as made.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth_kit.h"
#include "engine/runtime/runtime.h"

namespace {

using engine::synth::Canvas;
using engine::synth::Noise;
using engine::synth::Tone;

constexpr double kSeconds = 0.5;  // 22050 frames
// The level the loudest sample is scaled to.
constexpr float kPeak = 0.3f;

// Tones and noise across every stretch's edges, one of them past the clip's
// end (wrapped onto its start when it loops, cut off when not).
void Draw(Canvas& c) {
  c.Add(Tone{.start = 0.0, .length = 0.3, .freq = 440, .decay = 0.1, .pan = -0.5, .partials = {{1, 1}, {2, 0.3}}});
  c.Add(Tone{.start = 0.12, .length = 0.2, .freq = 300, .freqEnd = 900, .amp = 0.7, .pan = 0.4});
  // The seed is fixed because the tests draw this noise again for every stretch and every pass,
  // and all of them must get the same noise.
  c.Add(Noise{.start = 0.05, .length = 0.3, .amp = 0.4, .cutoff = 800, .cutoffEnd = 5000, .seed = 7});
  // Ends at 0.62 s in a clip of 0.5 s, so the last 0.12 s, 5292 frames, are what wraps or is cut
  // off.
  c.Add(Tone{.start = 0.42, .length = 0.2, .freq = 660, .amp = 0.5, .decay = 0.05});
}

struct StretchCase {
  bool loop;
  int channels;
  std::size_t stretch;  // frames drawn at a time
};

class SynthStretches : public ::testing::TestWithParam<StretchCase> {};

// Stretches are drawn in two passes, since the gain depends on the loudest sample of the whole
// clip and no single stretch knows it. The first pass only finds that maximum; the second draws
// everything again and writes it with the shared gain. Scaling each stretch by its own maximum
// would make the level jump at the edges.
TEST_P(SynthStretches, DrawnStretchByStretchTheSamplesAreTheWholeCanvasOnes) {
  const StretchCase c = GetParam();
  Canvas whole(kSeconds, c.channels, c.loop);
  Draw(whole);
  const std::vector<float> expected = whole.Finish(kPeak);

  const std::size_t frames = Canvas::FramesFor(kSeconds);
  double loudest = 0;
  for (std::size_t first = 0; first < frames; first += c.stretch) {
    // The last stretch may reach past the end: with 1000 frames at a time it starts at 22000 and
    // only 50 frames remain. The size check below shows that the excess is not written.
    Canvas part(kSeconds, c.channels, c.loop, {}, first, c.stretch);
    Draw(part);
    loudest = std::max(loudest, part.Loudest());
  }
  EXPECT_EQ(loudest, whole.Loudest());
  std::vector<float> samples;
  for (std::size_t first = 0; first < frames; first += c.stretch) {
    Canvas part(kSeconds, c.channels, c.loop, {}, first, c.stretch);
    Draw(part);
    // Write appends, so the stretches line up one after another in samples.
    part.Write(kPeak / loudest, samples);
  }
  ASSERT_EQ(samples.size(), expected.size());
  // Compared exactly, not within a tolerance, so each stretch must compute its samples just as the
  // whole canvas does.
  for (std::size_t i = 0; i < samples.size(); ++i) ASSERT_EQ(samples[i], expected[i]) << "sample " << i;
}

// The stretches cover uneven splits, an even one (4410 goes into 22050 five times), one exactly as
// long as the clip, and one longer than it.
INSTANTIATE_TEST_SUITE_P(Cases, SynthStretches,
                         ::testing::Values(StretchCase{false, 1, 1000}, StretchCase{false, 2, 4410},
                                           StretchCase{true, 2, 1000}, StretchCase{true, 1, 7000},
                                           StretchCase{true, 2, 22050}, StretchCase{true, 2, 30000}));

TEST(SynthPcm16, TheSixteenBitFormIsTheFloatsRounded) {
  for (const bool loop : {false, true}) {
    Canvas c(kSeconds, 2, loop);
    Draw(c);
    // Puts the loudest sample at 0.9, so nothing reaches the limit of the 16-bit range.
    const double scale = 0.9 / c.Loudest();
    std::vector<float> floats;
    std::vector<std::int16_t> pcm16;
    c.Write(scale, floats);
    c.Write(scale, pcm16);
    ASSERT_EQ(pcm16.size(), floats.size());
    for (std::size_t i = 0; i < floats.size(); ++i)
      ASSERT_NEAR(pcm16[i] / 32767.0, floats[i], 0.5 / 32767 + 1e-7) << "sample " << i << (loop ? " (loop)" : "");
  }
}

// A clip whose two forms say which one was played: floats of 0.25, 16-bit
// samples of 0.125.
struct TwoFormClip {
  // Both recipes capture this and count their calls in it, so the struct must still be alive
  // whenever the clip's samples are made.
  TwoFormClip()
      : clip(std::make_shared<const engine::AudioClip>(
            "two_forms", 1, kFrames,
            [this](std::stop_token) {
              ++floatsMade;
              return std::vector<float>(kFrames, 0.25f);
            },
            [this](std::stop_token) {
              ++pcm16Made;
              return std::vector<std::int16_t>(kFrames, 4096);
            })) {}
  static constexpr std::size_t kFrames = 256;
  // Atomic because a clip may be made on another thread than the one reading the counts.
  std::atomic<int> floatsMade{0}, pcm16Made{0};
  engine::AudioClipPtr clip;
};

// Differs from the hand-pulled output only in this answer, so a change in the form played can come
// from nothing else.
class GameTimeOutput : public audio_test::PullOutput {
 public:
  bool KeepsGameTime() const override { return true; }
};

TEST(ClipForms, ADevicePlaysTheSixteenBitFormAndAGameTimeOutputTheFloats) {
  struct Case {
    bool keepsGameTime;
    float heard;
    int floatsMade, pcm16Made;
    std::size_t bytes;
  };
  // With 256 mono frames, the 16-bit form takes 512 bytes and the floats 1024. The byte count,
  // like the two counters, shows that only one form was made.
  for (const Case c : {Case{false, 4096 / 32767.0f, 0, 1, TwoFormClip::kFrames * 2},
                       Case{true, 0.25f, 1, 0, TwoFormClip::kFrames * 4}}) {
    SCOPED_TRACE(c.keepsGameTime ? "keeps game time" : "a device");
    // Both outputs are declared before the runtime so that they outlive it.
    audio_test::PullOutput device;
    GameTimeOutput gameTime;
    audio_test::PullOutput& output = c.keepsGameTime ? gameTime : device;
    engine::Runtime rt{{}, nullptr, nullptr};
    rt.audio().SetOutput(&output);
    TwoFormClip two;
    rt.world().CreateObject("Sounds").AddComponent<engine::AudioSource>().PlayOneShot(two.clip);
    const std::vector<float> mix = output.Pull(TwoFormClip::kFrames);
    // The mix is stereo, so this also checks that the mono clip reaches both channels at the same
    // level.
    for (float v : mix) ASSERT_FLOAT_EQ(v, c.heard);
    EXPECT_EQ(two.floatsMade.load(), c.floatsMade);
    EXPECT_EQ(two.pcm16Made.load(), c.pcm16Made);
    EXPECT_EQ(two.clip->samples.bytes(), c.bytes);
    // Disconnects while the clip and its counters still exist, before the end of the loop body
    // destroys them.
    rt.audio().SetOutput(nullptr);
  }
}

// The order of the calls matters: playing makes the 16-bit form first, and reading a sample then
// makes the floats, which replace it in ready(). The last MakeForPlaying() finds the floats there
// and makes nothing, so both counters stay at 1.
TEST(ClipForms, OnceTheFloatsAreMadeTheyArePlayedAndReadAsBefore) {
  TwoFormClip two;
  two.clip->samples.MakeForPlaying();
  ASSERT_NE(two.clip->samples.ready(), nullptr);
  EXPECT_EQ((*two.clip->samples.ready())[0], 4096 / 32767.0f);
  EXPECT_EQ(two.clip->samples[0], 0.25f) << "reading them makes the floats";
  EXPECT_EQ((*two.clip->samples.ready())[0], 0.25f) << "and the mixer plays the floats from then on";
  two.clip->samples.MakeForPlaying();
  EXPECT_EQ(two.pcm16Made.load(), 1);
  EXPECT_EQ(two.floatsMade.load(), 1);
}

}  // namespace
