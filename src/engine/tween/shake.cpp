/*
 * Builds a random list of offsets once and samples it later by progress. All random draws happen
 * in MakeShakePath, so SampleShakePath gives the same offset for the same path and progress. The
 * direction helpers work on unit vectors, and the strength is applied only when a point is stored.
 */
#include "engine/tween/shake.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

constexpr int kMaxSwings = 1000;
constexpr float kTwoPi = 6.28318530717958647692f;

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 Normalized(Vec3 v) {
  const float len = v.Length();
  return len > 0 ? v * (1 / len) : Vec3{1, 0, 0};
}

// Spreads directions evenly over the sphere, since equal steps of height z cover equal areas. The
// max keeps rounding from handing sqrt a negative number.
Vec3 RandomDirection(Random& random) {
  const float z = random.Range(-1.f, 1.f);
  const float phi = random.Range(0.f, kTwoPi);
  const float r = std::sqrt(std::max(0.f, 1 - z * z));
  return {r * std::cos(phi), r * std::sin(phi), z};
}

// Turns unit vector v by `angle` radians towards a random perpendicular.
Vec3 TurnAway(Vec3 v, float angle, Random& random) {
  Vec3 side = RandomDirection(random);
  // Removing the part along v leaves the perpendicular. If almost nothing is left, a coordinate
  // axis well away from v takes its place.
  side = side - v * Dot(v, side);
  if (side.Length() < 1e-3f) {
    const Vec3 axis = std::fabs(v.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    side = axis - v * Dot(v, axis);
  }
  return Normalized(v * std::cos(angle) + Normalized(side) * std::sin(angle));
}

}  // namespace

std::vector<Vec3> MakeShakePath(const ShakeSettings& s, Random& random) {
  // A vibrato of 10 over 0.5 s gives 5 swings; negative settings count as 0.
  const double wanted = std::round(static_cast<double>(std::max(0, s.vibrato)) * std::max(0.f, s.duration));
  if (wanted > kMaxSwings)
    Log::Warning("Shake of " + std::to_string(wanted) + " swings is too dense: using " + std::to_string(kMaxSwings));
  // With fewer than 2 swings there would be no point between the two zero ends, so nothing would
  // move.
  const int swings = static_cast<int>(std::clamp(wanted, 2.0, static_cast<double>(kMaxSwings)));
  const float limit = std::clamp(s.randomness, 0.f, 180.f) * kDegToRad;

  std::vector<Vec3> path(static_cast<std::size_t>(swings) + 1);
  Vec3 dir = RandomDirection(random);
  for (int i = 1; i < swings; ++i) {
    const float remaining = static_cast<float>(swings - i) / static_cast<float>(swings - 1);  // 1 .. 1/(swings-1)
    if (i > 1) {
      const float maxTurn = s.mode == ShakeRandomness::Harmonic ? limit * remaining : limit;
      dir = TurnAway(dir * -1, random.Range(0.f, maxTurn), random);
    }
    path[i] = dir.Scaled(s.strength) * (s.fadeOut ? remaining : 1.f);
  }
  return path;
}

Vec3 SampleShakePath(const std::vector<Vec3>& path, float progress) {
  if (path.size() < 2) return {};
  const int segments = static_cast<int>(path.size()) - 1;
  const float pos = std::clamp(progress, 0.f, 1.f) * static_cast<float>(segments);
  // At progress 1, pos equals segments; the cap keeps i + 1 in range and makes the fraction 1,
  // which gives the last point.
  const int i = std::min(static_cast<int>(pos), segments - 1);
  return Lerp(path[i], path[i + 1], EaseValue(Ease::InOutSine, pos - static_cast<float>(i)));
}

}  // namespace engine
