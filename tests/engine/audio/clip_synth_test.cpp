// The built-in sounds: each one is audible, soft, free of clicks at its ends,
// different from the others, and the music loops without a seam.
#include "engine/audio/clip_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

using engine::AudioClipPtr;

// Makes every built-in clip once for the whole suite, since synthesis is the costly part, and lets
// the tests measure the shared samples. They must leave the clips unchanged, or the result of one
// test would depend on which ran before it.
class AudioSynth : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (auto name : engine::SynthesizedClipNames()) clips[std::string(name)] = engine::SynthesizeClip(name);
  }
  static void TearDownTestSuite() { clips.clear(); }

  // Channels averaged, so that mono and stereo compare.
  static std::vector<double> Mono(const engine::AudioClip& c) {
    // One value per frame, not per sample: the samples are interleaved, so the right channel of
    // stereo frame 3 is at 3 * 2 + 1 = 7.
    std::vector<double> out(c.frames());
    for (std::size_t f = 0; f < out.size(); ++f) {
      double sum = 0;
      for (int ch = 0; ch < c.channels; ++ch) sum += c.samples[f * c.channels + ch];
      out[f] = sum / c.channels;
    }
    return out;
  }

  static inline std::map<std::string, AudioClipPtr> clips;
};

TEST_F(AudioSynth, KnowsTheGameSoundsAndNothingElse) {
  for (const char* name : {"match", "fuze", "success", "fail", "finger_down", "finger_up", "snap", "level_end", "stuck",
                           "check_goal", "refuse", "button_click", "hammer", "panel_open", "music"}) {
    ASSERT_TRUE(clips.count(name)) << name;
    ASSERT_NE(clips[name], nullptr) << name;
    EXPECT_EQ(clips[name]->name, name);
  }
  EXPECT_EQ(engine::SynthesizeClip("explosion"), nullptr);
  EXPECT_EQ(engine::SynthesizeClip(""), nullptr);
}

TEST_F(AudioSynth, EverySoundIsAudibleSoftAndStartsAndEndsAtSilence) {
  for (const auto& [name, clip] : clips) {
    SCOPED_TRACE(name);
    ASSERT_NE(clip, nullptr);
    // Also keeps the reads of the first and last eight samples further down in range.
    ASSERT_GT(clip->frames(), 64u);
    double peak = 0, energy = 0;
    for (float v : clip->samples) {
      peak = std::max(peak, std::abs(static_cast<double>(v)));
      energy += static_cast<double>(v) * v;
    }
    // The peak alone would accept a single spike in a silent clip; the mean over all samples shows
    // that the sound carries on.
    const double rms = std::sqrt(energy / static_cast<double>(clip->samples.size()));
    EXPECT_GT(rms, 0.01) << "audible";
    EXPECT_GE(peak, 0.1);
    EXPECT_LE(peak, 0.5) << "well below full scale, so overlaps have headroom";
    if (name == "music") continue;  // a loop: its seam is tested below
    EXPECT_EQ(clip->channels, 1);
    EXPECT_LT(clip->lengthSeconds(), 1.5) << "effects are short";
    const std::size_t n = clip->samples.size();
    EXPECT_LT(std::abs(clip->samples.front()), 1e-3f);
    EXPECT_LT(std::abs(clip->samples.back()), 1e-3f);
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_LT(std::abs(clip->samples[i]), 0.01f) << "start, sample " << i;
      EXPECT_LT(std::abs(clip->samples[n - 1 - i]), 0.01f) << "end, sample " << i;
    }
  }
}

TEST_F(AudioSynth, MusicIsAStereoLoopWithoutASeam) {
  const auto& music = clips["music"];
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->channels, 2);
  EXPECT_GE(music->lengthSeconds(), 60.0) << "at least a minute before it repeats";
  const std::size_t frames = music->frames();
  for (int ch = 0; ch < 2; ++ch) {
    auto at = [&](std::size_t f) { return static_cast<double>(music->samples[f * 2 + ch]); };
    double largestStep = 0;
    for (std::size_t f = 1; f < frames; ++f) largestStep = std::max(largestStep, std::abs(at(f) - at(f - 1)));
    // Going from the last frame back to the first is no bigger a step than
    // any step inside the music.
    EXPECT_LE(std::abs(at(0) - at(frames - 1)), largestStep) << "channel " << ch;
    EXPECT_LT(largestStep, 0.05) << "channel " << ch << ": smooth, no jumps";
  }
}

TEST_F(AudioSynth, TheMusicDoesNotRepeatWithinItsLoop) {
  const auto& music = clips["music"];
  ASSERT_NE(music, nullptr);
  const auto mono = Mono(*music);
  // Every four bars (96 beats a minute) that start on a bar, the loop's seam
  // included, against every other four: none comes back as it was before the
  // loop does. (The same chords with other parts over them differ by a few
  // hundredths; a literal repeat would be 0.)
  const std::size_t bar = static_cast<std::size_t>(2.5 * engine::kAudioSampleRate);
  const std::size_t span = 4 * bar;
  const std::size_t bars = mono.size() / bar;
  ASSERT_GE(bars, 24u);
  double closest = 1;
  for (std::size_t i = 0; i < bars; ++i) {
    for (std::size_t j = i + 1; j < bars; ++j) {
      double diff = 0, energy = 0;
      for (std::size_t k = 0; k < span; k += 13) {
        const double u = mono[(i * bar + k) % mono.size()], v = mono[(j * bar + k) % mono.size()];
        diff += (u - v) * (u - v);
        energy += u * u + v * v;
      }
      closest = std::min(closest, diff / energy);
      EXPECT_GT(diff / energy, 0.03) << "bars from " << i << " and from " << j;
    }
  }
  RecordProperty("closest", std::to_string(closest));
}

TEST_F(AudioSynth, SoundsDifferFromEachOther) {
  for (auto a = clips.begin(); a != clips.end(); ++a) {
    // Starting after a compares each pair once and no clip with itself.
    for (auto b = std::next(a); b != clips.end(); ++b) {
      SCOPED_TRACE(a->first + " vs " + b->first);
      const auto x = Mono(*a->second), y = Mono(*b->second);
      double diff = 0, energy = 0;
      for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        // The shorter clip counts as silence past its end, so a difference in length adds to diff.
        const double u = i < x.size() ? x[i] : 0, v = i < y.size() ? y[i] : 0;
        diff += (u - v) * (u - v);
        energy += u * u + v * v;
      }
      // Identical clips score 0 and clips that never sound together score 1. A copy at half volume
      // scores 0.25 / 1.25 = 0.2, so a mere change in loudness does not pass as a different sound.
      EXPECT_GT(diff / energy, 0.2);
    }
  }
}

TEST_F(AudioSynth, TheLengthKnownBeforehandIsTheLengthMade) {
  for (const auto& [name, clip] : clips) {
    SCOPED_TRACE(name);
    EXPECT_EQ(clip->samples.size(), clip->frames() * static_cast<std::size_t>(clip->channels));
  }
}

TEST_F(AudioSynth, TheSameSoundEveryTime) {
  const auto again = engine::SynthesizeClip("fuze");  // made from noise
  ASSERT_NE(again, nullptr);
  // Compared exactly, with no tolerance, so the noise has to follow the same sequence on each
  // call.
  EXPECT_EQ(again->samples, clips["fuze"]->samples);
}

}  // namespace
