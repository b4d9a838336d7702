/*
 * Builds a runtime and checks that a created object reports its name.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"

TEST(World, Smoke) {
  engine::Runtime rt({}, nullptr, nullptr);
  auto& o = rt.world().CreateObject("a");
  EXPECT_EQ(o.name(), "a");
}
