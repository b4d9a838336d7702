#pragma once
// The mix bus's last stage: a peak limiter with a safety soft clip, so that
// however many sounds pile up, what goes out never reaches full scale.
//
// The limiter reads the louder channel of each frame. While the mix stays at
// or below the threshold it does nothing at all (every sample passes
// unchanged). A frame louder than that turns the gain down towards
// threshold / peak within about a millisecond; the gain then comes back up
// over a quarter of a second once the mix is quieter. Both channels get the
// same gain, so the stereo image holds. What is still above the knee while
// the gain comes down (the first moments of a loud attack) is bent smoothly
// towards the ceiling, just below full scale, instead of being cut off.
#include <cstddef>
#include <cstdint>

namespace engine {

class Limiter {
 public:
  static constexpr float kThreshold = 0.84f;  // about -1.5 dBFS: the level it holds a loud mix at
  static constexpr float kKnee = 0.9f;        // the soft clip leaves everything up to here as it is
  static constexpr float kCeiling = 0.98f;    // and never goes past this
  static constexpr double kAttackSeconds = 0.001;
  static constexpr double kReleaseSeconds = 0.25;

  explicit Limiter(int sampleRate);

  // In place, on `frames` interleaved stereo frames.
  void Process(float* stereo, std::size_t frames);

  // The gain it applies now (1: untouched).
  float gain() const { return static_cast<float>(gain_); }
  // Frames that came in above the threshold since it was made or reset.
  std::uint64_t limitedFrames() const { return limitedFrames_; }
  void Reset();

  // The safety stage alone: odd, smooth, the identity up to the knee, and
  // below the ceiling for every input.
  static float SoftClip(float x);

 private:
  double attack_;   // share of the way to a lower gain covered per frame
  double release_;  // share of the way back up per frame
  double gain_ = 1;
  std::uint64_t limitedFrames_ = 0;
};

}  // namespace engine
