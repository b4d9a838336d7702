/*
 * Checks that a child's world position follows its parent's transform, and what a change of parent
 * does to positions, active state and the tree. Each test builds its own Runtime, so no object
 * carries over to another test. Positions are compared within 1e-4, since rotation leaves rounding
 * errors.
 */
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"

namespace {

using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Transform, WorldPositionFollowsParentScaleAndRotation) {
  engine::Runtime rt({}, nullptr, nullptr);
  auto& parent = rt.world().CreateObject("p");
  parent.SetPosition({2, 3, 0});
  parent.SetLocalScale({2, 2, 1});
  auto& child = rt.world().CreateObject("c", &parent);
  child.SetLocalPosition({1, 0, 0});
  ExpectNear(child.position(), {4, 3, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  // Scale applies before rotation: (1, 0) doubles to (2, 0), turns to (0, 2), and the parent's (2,
  // 3) makes it (2, 5).
  ExpectNear(child.position(), {2, 5, 0});
  child.SetPosition({0, 0, 0});
  ExpectNear(child.position(), {0, 0, 0});
}

TEST(Transform, ReparentingKeepsWorldPositionOrLocalOnRequest) {
  engine::Runtime rt({}, nullptr, nullptr);
  auto& a = rt.world().CreateObject("a");
  a.SetPosition({5, 5, 0});
  auto& b = rt.world().CreateObject("b");
  b.SetPosition({1, 2, 0});
  b.SetParent(&a);
  ExpectNear(b.position(), {1, 2, 0});
  ExpectNear(b.localPosition(), {-4, -3, 0});
  // With false the local (-4, -3, 0) is kept instead, so the object moves in the world.
  b.SetParent(nullptr, false);
  ExpectNear(b.position(), {-4, -3, 0});
}

TEST(Transform, ReparentingUnderInactiveParentDeactivatesInHierarchy) {
  engine::Runtime rt({}, nullptr, nullptr);
  auto& hidden = rt.world().CreateObject("hidden");
  hidden.SetActive(false);
  auto& o = rt.world().CreateObject("o");
  o.SetParent(&hidden);
  EXPECT_FALSE(o.activeInHierarchy());
  o.SetParent(nullptr);
  EXPECT_TRUE(o.activeInHierarchy());
}

TEST(Transform, CyclesAreRefused) {
  engine::Runtime rt({}, nullptr, nullptr);
  auto& a = rt.world().CreateObject("a");
  auto& b = rt.world().CreateObject("b", &a);
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

}  // namespace
