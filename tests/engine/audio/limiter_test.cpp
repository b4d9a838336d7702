// The mix bus's limiter: untouched below its threshold, never at full scale
// however loud the sum, back to unity once the mix is quiet again.
#include "engine/audio/limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace {

using engine::Limiter;

// A stereo sine of `amplitude`, `frames` long.
std::vector<float> Sine(float amplitude, double hz, std::size_t frames) {
  std::vector<float> s(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    const auto v = static_cast<float>(
        amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / engine::kAudioSampleRate));
    s[2 * i] = v;
    s[2 * i + 1] = -v;
  }
  return s;
}

TEST(AudioLimiter, LeavesAMixBelowItsThresholdExactlyAsItIs) {
  Limiter limiter(engine::kAudioSampleRate);
  const std::vector<float> in = Sine(Limiter::kThreshold, 440, 44100);
  std::vector<float> out = in;
  limiter.Process(out.data(), out.size() / 2);
  EXPECT_EQ(out, in);
  EXPECT_EQ(limiter.gain(), 1.0f);
  EXPECT_EQ(limiter.limitedFrames(), 0u);
}

TEST(AudioLimiter, NothingReachesFullScaleHoweverLoud) {
  for (float amplitude : {1.0f, 1.5f, 4.0f, 40.0f}) {
    SCOPED_TRACE(amplitude);
    Limiter limiter(engine::kAudioSampleRate);
    std::vector<float> s = Sine(amplitude, 880, 22050);
    limiter.Process(s.data(), s.size() / 2);
    float peak = 0, lastCycle = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      peak = std::max(peak, std::fabs(s[i]));
      if (i >= s.size() - 2 * 100) lastCycle = std::max(lastCycle, std::fabs(s[i]));
    }
    EXPECT_LT(peak, 1.0f);
    EXPECT_LE(peak, Limiter::kCeiling);
    // Once the gain has come down the sound is held about the threshold
    // (each peak turns it down a little, between them it comes back a
    // little), short of the soft clip's knee.
    EXPECT_GE(lastCycle, Limiter::kThreshold - 0.01f);
    EXPECT_LE(lastCycle, Limiter::kKnee);
    EXPECT_NEAR(limiter.gain(), Limiter::kThreshold / amplitude, 0.1f * Limiter::kThreshold / amplitude);
  }
}

TEST(AudioLimiter, BothChannelsGetTheSameGain) {
  Limiter limiter(engine::kAudioSampleRate);
  std::vector<float> s(2 * 4410);
  for (std::size_t i = 0; i < 4410; ++i) {
    s[2 * i] = 2.0f;      // loud left
    s[2 * i + 1] = 0.5f;  // quiet right, turned down with it
  }
  limiter.Process(s.data(), 4410);
  EXPECT_NEAR(s[2 * 4409], Limiter::kThreshold, 1e-3f);
  EXPECT_NEAR(s[2 * 4409 + 1], Limiter::kThreshold / 4, 1e-3f);
}

TEST(AudioLimiter, ComesBackToUnityOnceTheMixIsQuiet) {
  Limiter limiter(engine::kAudioSampleRate);
  std::vector<float> loud = Sine(2.0f, 440, 4410);
  limiter.Process(loud.data(), 4410);
  EXPECT_LT(limiter.gain(), 0.5f);
  std::vector<float> quiet = Sine(0.1f, 440, engine::kAudioSampleRate / 10);
  limiter.Process(quiet.data(), quiet.size() / 2);
  EXPECT_LT(limiter.gain(), 1.0f) << "a quarter-second release";
  std::vector<float> rest = Sine(0.1f, 440, 5 * engine::kAudioSampleRate);
  limiter.Process(rest.data(), rest.size() / 2);
  EXPECT_EQ(limiter.gain(), 1.0f) << "exactly: a quiet mix is untouched again";
  const std::vector<float> after = Sine(0.1f, 440, 100);
  std::vector<float> out = after;
  limiter.Process(out.data(), 100);
  EXPECT_EQ(out, after);
}

TEST(AudioLimiter, TheSoftClipIsSmoothAndStaysBelowTheCeiling) {
  float previous = -1;
  for (float x = 0; x < 50; x += 0.001f) {
    const float y = Limiter::SoftClip(x);
    if (x <= Limiter::kKnee) {
      ASSERT_EQ(y, x);
    }
    ASSERT_LE(y, Limiter::kCeiling);
    ASSERT_GE(y, previous) << "never turns back";
    ASSERT_EQ(Limiter::SoftClip(-x), -y) << "odd";
    previous = y;
  }
  // No corner at the knee: the slope just past it is still about 1.
  const float d = 1e-3f;
  EXPECT_NEAR((Limiter::SoftClip(Limiter::kKnee + d) - Limiter::SoftClip(Limiter::kKnee)) / d, 1.0f, 0.02f);
}

}  // namespace
