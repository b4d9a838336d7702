// Select-by-finger: which objects a finger can take, and the selection list.
#include <gtest/gtest.h>

#include "engine/physics/physics_2d.h"
#include "engine/touch/touch_test_scene.h"

namespace {

using engine::Collider2D;
using engine::GameObject;
using engine::Selectable;
using engine::Vec2;
using engine::Vec3;
using Strings = std::vector<std::string>;

class FingerSelectTest : public touch_test::TouchScene {};

TEST_F(FingerSelectTest, OnlyActiveSelectablesWithAnEnabledColliderAreTaken) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*prepare)(GameObject&);
    bool selected;
  };
  const Case cases[] = {
      {"plain item", [](GameObject&) {}, true},
      {"collider off", [](GameObject& o) { o.GetComponent<Collider2D>()->SetEnabled(false); }, false},
      {"collider off and on again",
       [](GameObject& o) {
         o.GetComponent<Collider2D>()->SetEnabled(false);
         o.GetComponent<Collider2D>()->SetEnabled(true);
       },
       true},
      {"no Selectable", [](GameObject& o) { o.world().Destroy(o.GetComponent<Selectable>()); }, false},
      {"Selectable off", [](GameObject& o) { o.GetComponent<Selectable>()->SetEnabled(false); }, false},
      {"object inactive", [](GameObject& o) { o.SetActive(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one scene, so the journal and the selection are emptied before each.
    journal.clear();
    select->DeselectAll();
    GameObject& item = Item(c.name, {0, 0});
    c.prepare(item);
    rt.StepFrames(1);
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(select->IsSelected(item), c.selected);
    ASSERT_FALSE(journal.empty());
    // The first journal line is written on finger down and already names the item, so the
    // selection is made at the touch and not when the finger lifts.
    EXPECT_EQ(journal[0], std::string("down ") + (c.selected ? c.name : "-"));
    // The next row puts its item at the same point; a leftover one could take the tap in its
    // place.
    world.Destroy(&item);
    rt.StepFrames(1);
  }
}

TEST_F(FingerSelectTest, FingersAddToTheListWithoutRepeats) {
  Item("a", {0, 0});
  Item("b", {2, 0});
  Tap(ScreenOf({0, 0}));
  Tap(ScreenOf({2, 0}));
  // Touching an item again neither adds an entry nor moves it to the end.
  Tap(ScreenOf({0, 0}));
  Tap(ScreenOf({1, 3}));  // on nothing: the list stays
  EXPECT_EQ(Selected(), "a,b");
}

TEST_F(FingerSelectTest, OverlapTakesTheNewestSelectableAndLooksThroughOthers) {
  Item("old", {0, 0});
  Item("new", {0.5f, 0});
  auto& cover = world.CreateObject("cover");  // a collider that nobody selects, on top
  cover.AddComponent<Collider2D>().size = {5, 5};
  rt.StepFrames(1);
  // The point lies in all three boxes: old spans -0.5 to 0.5 in x, new 0 to 1 and the cover -2.5
  // to 2.5.
  Tap(ScreenOf({0.25f, 0}));
  EXPECT_EQ(Selected(), "new");
  ASSERT_NE(engine::Physics2D::OverlapPoint(world, {0.25f, 0}), nullptr);
  // A plain physics query returns the cover, which shows that the selector goes on past the
  // topmost collider until it meets a Selectable.
  EXPECT_EQ(&engine::Physics2D::OverlapPoint(world, {0.25f, 0})->gameObject(), &cover);
}

TEST_F(FingerSelectTest, ADestroyedSelectionEntryReadsEmpty) {
  GameObject& item = Item("item", {0, 0});
  Tap(ScreenOf({0, 0}));
  world.Destroy(&item);
  rt.StepFrames(1);
  // The entry is kept after its object is gone, so the list does not shrink. Code that walks the
  // selection has to test each entry before using it.
  ASSERT_EQ(select->selection().size(), 1u);
  EXPECT_FALSE(select->selection()[0]);
}

TEST_F(FingerSelectTest, DisabledOrUnboundSelectorSelectsNothing) {
  Item("item", {0, 0});
  select->SetEnabled(false);
  Tap(ScreenOf({0, 0}));
  EXPECT_EQ(Selected(), "-");

  select->SetEnabled(true);
  select->Bind(nullptr);
  Tap(ScreenOf({0, 0}));
  EXPECT_EQ(Selected(), "-");
  // Both taps still raise down, tap and up on the input. It was the selector that stayed idle, not
  // the touch handling.
  EXPECT_EQ(journal, (Strings{"down -", "tap -", "up -", "down -", "tap -", "up -"}));
}

TEST_F(FingerSelectTest, AnUnboundSelectorBindsToTheSceneInputAtStart) {
  Item("item", {0, 0});
  auto& other = world.CreateObject("other").AddComponent<engine::FingerSelect>();
  // Binding happens at the component's start, so a frame has to pass before input() can be
  // checked.
  rt.StepFrames(1);
  EXPECT_EQ(other.input(), touch);
  Tap(ScreenOf({0, 0}));
  EXPECT_TRUE(other.IsSelected(*world.Find("item")));
}

TEST_F(FingerSelectTest, DestroyingTheSelectorLeavesTheInputWorking) {
  world.Destroy(&select->gameObject());  // the root goes too; make a new one
  rt.StepFrames(1);
  auto& root = world.CreateObject("root2");
  auto& input = root.AddComponent<engine::TouchInput>();
  // The selector sits on its own object, so it can be destroyed while the input it is bound to
  // lives on.
  auto& selector = world.CreateObject("sel").AddComponent<engine::FingerSelect>();
  selector.Bind(&input);
  int downs = 0;
  input.onFingerDown.Add([&](const engine::Finger&) { ++downs; });
  world.Destroy(&selector.gameObject());
  rt.StepFrames(1);
  Tap(ScreenOf({0, 0}));
  // The input still calls its remaining handler after the selector is gone, which requires that
  // the selector's own subscription does no harm once it is destroyed.
  EXPECT_EQ(downs, 1);
}

// The collider box itself: one-unit squares centred on the object by default.
TEST(Collider2DTest, BoxFollowsSizeOffsetAndScale) {
  engine::Runtime rt{{}, nullptr, nullptr};
  auto& parent = rt.world().CreateObject("parent");
  // The parent's scale of 2 applies to the child's position and to its box: local (1, 1) becomes
  // world (2, 2), and the one-unit box covers 1 to 3 on both axes.
  parent.SetLocalScale({2, 2, 1});
  auto& o = rt.world().CreateObject("o", &parent);
  o.SetLocalPosition({1, 1, 0});  // world (2, 2)
  auto& c = o.AddComponent<Collider2D>();
  struct Case {
    Vec2 size, offset, point;
    bool hit;
  };
  // An offset of 0.5 doubles to 1 and moves the box to x 2 to 4, so 3.5 hits and 1.5 misses. A
  // size of 0.5 by 2 becomes x 1.5 to 2.5 and y 0 to 4, so 2.6 in x is outside.
  const Case cases[] = {
      {{1, 1}, {0, 0}, {1.0f, 1.0f}, true},   // left-bottom edge belongs to the box
      {{1, 1}, {0, 0}, {3.0f, 2.0f}, false},  // right edge does not
      {{1, 1}, {0, 0}, {2.9f, 2.9f}, true},   // scaled by 2: box 1..3
      {{1, 1}, {0.5f, 0}, {3.5f, 2}, true},   // offset in local units, scaled: centre (3, 2)
      {{1, 1}, {0.5f, 0}, {1.5f, 2}, false}, {{0.5f, 2}, {0, 0}, {2, 3.9f}, true},  // 1 x 4 world box
      {{0.5f, 2}, {0, 0}, {2.6f, 2}, false},
  };
  for (const Case& k : cases) {
    // One collider serves all rows, so a changed size or offset has to count at the very next
    // query, without a frame in between.
    c.size = k.size;
    c.offset = k.offset;
    EXPECT_EQ(c.OverlapPoint(k.point), k.hit) << k.point.x << "," << k.point.y;
  }
}

TEST(Collider2DTest, SeamBetweenNeighboursHitsExactlyOne) {
  engine::Runtime rt{{}, nullptr, nullptr};
  auto& left = rt.world().CreateObject("left");
  left.AddComponent<Collider2D>();
  auto& right = rt.world().CreateObject("right");
  right.SetPosition({1, 0, 0});
  right.AddComponent<Collider2D>();
  // The boxes meet at x = 0.5. A box owns its left edge but not its right one, so the point
  // belongs to the right object alone, and neighbours leave neither a gap nor a double hit.
  EXPECT_EQ(engine::Physics2D::OverlapPointAll(rt.world(), {0.5f, 0}).size(), 1u);
  EXPECT_EQ(&engine::Physics2D::OverlapPoint(rt.world(), {0.5f, 0})->gameObject(), &right);
  // The right box ends at 1.5, so this point lies outside both.
  EXPECT_EQ(engine::Physics2D::OverlapPoint(rt.world(), {1.6f, 0}), nullptr);
}

}  // namespace
