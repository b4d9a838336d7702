#pragma once
// A random generator; the runtime holds two, one for the game's decisions and
// one for the visual effects. Integer draws exclude the upper end. Its own
// arithmetic (not the standard distributions) keeps a seed replaying the same
// game on every compiler and platform.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x9e3779b97f4a7c15ull) { InitState(seed); }
  void InitState(std::uint64_t seed);

  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the
  // range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  float Value();  // [0, 1]
  std::uint64_t NextU64();

 private:
  std::uint64_t s_[4];
};

}  // namespace engine
