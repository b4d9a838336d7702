/*
 * Checks how Instance(world) finds, makes and loses a singleton component: made on demand, adopted
 * from the scene, disputed by two, destroyed, asked for during its own Awake, and held once per
 * world. Each test pairs the fixture's new runtime with a component type of its own, so state kept
 * per type does not carry over between tests. Where a hidden second instance would matter, the
 * returned pointer is checked together with a count from FindObjectsOfType.
 */
#include "game/framework/core/singleton.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"

namespace {

using zu::tarn::framework::core::Singleton;

// One type per test: the instance and the quitting flag live per type.
struct Made : Singleton<Made> {
  static constexpr const char* kFullName = "Test.Made";
};
struct Found : Singleton<Found> {
  static constexpr const char* kFullName = "Test.Found";
};
struct Twice : Singleton<Twice> {
  static constexpr const char* kFullName = "Test.Twice";
};
struct Quitting : Singleton<Quitting> {
  static constexpr const char* kFullName = "Test.Quitting";
};
struct PerWorld : Singleton<PerWorld> {
  static constexpr const char* kFullName = "Test.PerWorld";
};
struct AsksInAwake : Singleton<AsksInAwake> {
  static constexpr const char* kFullName = "Test.AsksInAwake";
  AsksInAwake* seen = nullptr;
  // Runs before the outer Instance call has returned, so the nested lookup must find the component
  // being made. If it made another one, that one's Awake would ask again and the calls would
  // recurse.
  void Awake() override { seen = Instance(gameObject().world()); }
};

class SingletonTest : public ::testing::Test {
 protected:
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, nullptr};
  // Bound from rt, so it must stay declared after it: members are initialised in declaration
  // order.
  engine::World& world = rt.world();
};

TEST_F(SingletonTest, MakesAPersistentObjectWhenThereIsNone) {
  Made* made = Made::Instance(world);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "(singleton) Test.Made");
  EXPECT_TRUE(made->gameObject().persistent());
  EXPECT_EQ(Made::Instance(world), made);
  EXPECT_EQ(world.FindObjectsOfType<Made>().size(), 1u);
}

TEST_F(SingletonTest, TakesTheFirstActiveOneInTheWorld) {
  // The inactive object is created first, so a lookup that ignored the active state would return
  // its component instead of the placed one.
  auto& inactive = world.CreateObject("inactive");
  inactive.AddComponent<Found>();
  inactive.SetActive(false);
  auto& scene = world.CreateObject("in the scene");
  Found& placed = scene.AddComponent<Found>();
  EXPECT_EQ(Found::Instance(world), &placed);
  EXPECT_TRUE(scene.persistent());
  EXPECT_FALSE(inactive.persistent());
  EXPECT_EQ(world.Find("(singleton) Test.Found"), nullptr);
}

TEST_F(SingletonTest, WithTwoTheFirstServesAndNeitherIsKept) {
  auto& a = world.CreateObject("a");
  Twice& first = a.AddComponent<Twice>();
  auto& b = world.CreateObject("b");
  b.AddComponent<Twice>();
  EXPECT_EQ(Twice::Instance(world), &first);
  EXPECT_FALSE(a.persistent());
  EXPECT_FALSE(b.persistent());
}

TEST_F(SingletonTest, NothingOnceAnInstanceHasBeenDestroyed) {
  Quitting* instance = Quitting::Instance(world);
  ASSERT_NE(instance, nullptr);
  world.Destroy(&instance->gameObject());
  // Gives the destroy a frame to complete before the world is asked again.
  rt.StepFrames(1);
  EXPECT_EQ(Quitting::Instance(world), nullptr);
  EXPECT_EQ(world.FindObjectsOfType<Quitting>().size(), 0u);  // and none was made again
}

TEST_F(SingletonTest, AnInstanceMayAskForItselfWhileItIsBeingMade) {
  AsksInAwake* instance = AsksInAwake::Instance(world);
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->seen, instance);
  EXPECT_EQ(world.FindObjectsOfType<AsksInAwake>().size(), 1u);
}

// Two runtimes at once (one made while the other runs): each world that asks
// gets an instance of its own, kept for it, and one world's quitting leaves
// the other's instance serving.
TEST_F(SingletonTest, EachWorldThatAsksIsServedByAnInstanceInIt) {
  // A local of the test, so it is destroyed before the fixture's runtime and the two lifetimes
  // nest.
  engine::Runtime inner{engine::RuntimeOptions{}, nullptr, nullptr};
  engine::World& other = inner.world();
  PerWorld* outer = PerWorld::Instance(world);
  ASSERT_NE(outer, nullptr);
  PerWorld* second = PerWorld::Instance(other);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, outer);
  EXPECT_EQ(&second->gameObject().world(), &other);
  EXPECT_EQ(other.FindObjectsOfType<PerWorld>().size(), 1u);
  EXPECT_EQ(PerWorld::Instance(other), second);

  other.Destroy(&second->gameObject());
  inner.StepFrames(1);
  EXPECT_EQ(PerWorld::Instance(other), nullptr);  // quitting there
  // A quitting flag shared by both worlds would give null here.
  PerWorld* again = PerWorld::Instance(world);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again, outer);
  EXPECT_EQ(world.FindObjectsOfType<PerWorld>().size(), 1u);
}

}  // namespace
