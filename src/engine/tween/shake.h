#pragma once
// Rotation shake (the camera shake): the object swings around its start
// rotation and comes back to it at the end.
//
// The path: the shake is cut into round(vibrato x duration) swings (at least
// 2). Each swing point is a direction on the unit sphere scaled per axis by
// the strength, so each axis stays within +- its strength of the start. The
// first direction is random; every later one starts from the opposite of the
// one before and turns away from it by a random angle of up to `randomness`
// degrees. In harmonic mode that angle limit shrinks steadily over the shake,
// so the swings settle into a back-and-forth. With fadeOut the swings shrink
// to nothing; without it they keep full size until the last swing back to the
// start. Between points the rotation eases in and out.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Random;

enum class ShakeRandomness { Full, Harmonic };

struct ShakeSettings {
  float duration = 0.5f;
  Vec3 strength{1, 1, 1};  // degrees per axis
  int vibrato = 10;        // swings per second
  float randomness = 90;   // degrees, 0..180
  bool fadeOut = true;
  ShakeRandomness mode = ShakeRandomness::Full;
};

// Offsets from the start rotation at each swing point; the first and the last
// are zero.
std::vector<Vec3> MakeShakePath(const ShakeSettings& settings, Random& random);
// The offset at a progress along the path (0..1, clamped).
Vec3 SampleShakePath(const std::vector<Vec3>& path, float progress);

}  // namespace engine
