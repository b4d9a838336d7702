#pragma once
// Compares two rects field by field, within `tolerance`.
#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace ui_test {

inline void ExpectRect(engine::Rect actual, engine::Rect expected, double tolerance = 1e-3) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.w, expected.w, tolerance);
  EXPECT_NEAR(actual.h, expected.h, tolerance);
}

}  // namespace ui_test
