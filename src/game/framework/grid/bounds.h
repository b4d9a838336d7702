#pragma once
// An axis-aligned box: centre and half-size per axis.
#include "engine/core/math.h"

namespace Tarn {

struct Bounds {
  engine::Vec3 center;
  engine::Vec3 extents;

  constexpr engine::Vec3 size() const { return extents * 2; }
  constexpr engine::Vec3 min() const { return center - extents; }
  constexpr engine::Vec3 max() const { return center + extents; }
  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace Tarn
