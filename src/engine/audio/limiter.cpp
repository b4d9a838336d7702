#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int sampleRate)
    : attack_(1.0 - std::exp(-1.0 / (kAttackSeconds * sampleRate))),
      release_(1.0 - std::exp(-1.0 / (kReleaseSeconds * sampleRate))) {}

void Limiter::Reset() {
  gain_ = 1;
  limitedFrames_ = 0;
}

float Limiter::SoftClip(float x) {
  const float a = std::fabs(x);
  if (a <= kKnee) return x;
  // tanh has slope 1 at 0, so the curve joins the straight part without a
  // corner, and it stays below 1, so the result stays below the ceiling.
  constexpr float kRoom = kCeiling - kKnee;
  const float bent = kKnee + kRoom * std::tanh((a - kKnee) / kRoom);
  return std::copysign(std::min(bent, kCeiling), x);
}

void Limiter::Process(float* stereo, std::size_t frames) {
  for (std::size_t i = 0; i < frames; ++i) {
    float& left = stereo[2 * i];
    float& right = stereo[2 * i + 1];
    const double peak = std::max(std::fabs(left), std::fabs(right));
    const double wanted = peak > kThreshold ? kThreshold / peak : 1.0;
    if (wanted < 1.0) ++limitedFrames_;
    if (wanted < gain_)
      gain_ += (wanted - gain_) * attack_;
    else if (gain_ < 1.0)
      gain_ = std::min(1.0, gain_ + (wanted - gain_) * release_ + 1e-9);  // reaches 1 exactly, and stays there
    if (gain_ < 1.0) {
      left = static_cast<float>(left * gain_);
      right = static_cast<float>(right * gain_);
    }
    left = SoftClip(left);
    right = SoftClip(right);
  }
}

}  // namespace engine
