// The one handle kind: an index and a generation that read empty once the
// target is gone, never reach what takes the slot next, and copy as plain
// values; and no kind of target keeps its slot once it is gone.
#include "engine/core/handle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/routine/routine_task.h"
#include "engine/routine/routines.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_core.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::SlotId;
using engine::SlotsOf;
using engine::SlotTable;

class Probe : public engine::Component {};

// Copied into every tween, delayed call and neighbour link: plain values.
static_assert(std::is_trivially_copyable_v<Handle<GameObject>> && sizeof(Handle<GameObject>) == 8);
static_assert(std::is_trivially_copyable_v<engine::TweenHandle> && sizeof(engine::TweenHandle) == 8);
static_assert(std::is_trivially_copyable_v<engine::RoutineHandle> && sizeof(engine::RoutineHandle) == 8);

// An id pairs a slot's index with its generation. Releasing a slot lets the next Acquire take the
// same index under another generation, so Find and Release must match both parts.
TEST(SlotTable, StaleIdNeverReachesTheTargetThatTakesItsSlot) {
  SlotTable<int> table;
  int first = 1, second = 2;
  const SlotId a = table.Acquire(&first);
  table.Release(a);
  const SlotId b = table.Acquire(&second);
  ASSERT_EQ(a.index, b.index) << "the freed slot is taken again";
  EXPECT_NE(a.generation, b.generation);
  EXPECT_EQ(table.Find(a), nullptr);
  EXPECT_EQ(table.Find(b), &second);
  table.Release(a);  // stale: leaves the new target alone
  EXPECT_EQ(table.Find(b), &second);
  // An id that was never issued finds nothing, whether it is a default one or has an index far
  // past the single slot in use. The count of 1 also shows that the stale release above did not
  // lower it.
  EXPECT_EQ(table.Find(SlotId{}), nullptr);
  EXPECT_EQ(table.Find(SlotId{99, 1}), nullptr);
  EXPECT_EQ(table.live(), 1u);
}

TEST(SlotTable, ASlotWhoseGenerationWouldWrapIsNeverUsedAgain) {
  // A one-byte generation runs out after 255 targets in one slot.
  SlotTable<int, std::uint8_t> table;
  int target = 0;
  std::vector<SlotId> issued;
  // Each pass takes and frees slot 0, using up one generation. After the 255th release the byte
  // has no fresh value left, so the slot is retired, and the next Acquire has to open slot 1.
  for (int i = 0; i < 255; ++i) {
    issued.push_back(table.Acquire(&target));
    ASSERT_EQ(issued.back().index, 0u);
    table.Release(issued.back());
  }
  EXPECT_EQ(table.retired(), 1u);
  const SlotId next = table.Acquire(&target);
  EXPECT_EQ(next.index, 1u);
  // These ids all name slot 0. Had that slot been handed out again under a repeated generation,
  // one of them would match and find a live target.
  for (const SlotId& old : issued) ASSERT_EQ(table.Find(old), nullptr) << "generation " << old.generation;
  EXPECT_EQ(table.Find(next), &target);
}

class Handles : public ::testing::Test {
 protected:
  // Must stay declared before world, since members are initialised in this order and world is
  // bound through rt.
  engine::Runtime rt{{}, nullptr, nullptr};
  engine::World& world = rt.world();
};

TEST_F(Handles, StaleObjectHandleNeverReachesTheObjectInItsOldSlot) {
  auto& first = world.CreateObject("first");
  const Handle<GameObject> old(&first);
  world.Destroy(&first);
  // Destroy only marks the object. The flush ends it and frees its slot, and without that the
  // second object could not take the same index.
  world.FlushDestroyed();
  auto& second = world.CreateObject("second");
  const Handle<GameObject> now(&second);
  ASSERT_EQ(old.id().index, now.id().index) << "the freed slot is taken again";
  EXPECT_FALSE(old);
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_FALSE(old == now);
  // The raw pointer is to the object now in the slot, so comparing by index alone would wrongly
  // say yes.
  EXPECT_FALSE(old == &second);
  EXPECT_EQ(now.get(), &second);
}

TEST_F(Handles, AHandleToABaseReadsTheSameTargetAndEmptiesWithIt) {
  auto& probe = world.CreateObject("o").AddComponent<Probe>();
  const Handle<Probe> exact(&probe);
  // Converting keeps the same target under a wider or more const type. No handle is told when the
  // probe goes, so all three have to find out by looking it up.
  const Handle<engine::Component> base = exact;
  const Handle<const engine::Object> object = exact;
  EXPECT_EQ(base.get(), &probe);
  EXPECT_EQ(object.get(), &probe);
  EXPECT_TRUE(base == Handle<engine::Component>(&probe));
  world.Destroy(&probe);
  world.FlushDestroyed();
  EXPECT_FALSE(exact);
  EXPECT_FALSE(base);
  EXPECT_FALSE(object);
  // Equality cannot go by stored ids alone: base still carries the dead probe's id, yet it has to
  // equal a handle that never had a target.
  EXPECT_TRUE(base == Handle<engine::Component>());
}

// Never finishes by itself, so a routine made from it ends only when something outside ends it.
engine::Routine WaitsForever() {
  for (;;) co_await engine::WaitNextFrame();
}

TEST_F(Handles, StaleRoutineHandleNeverStopsTheRoutineThatTakesItsSlot) {
  const auto first = rt.routines().StartRoutine(nullptr, WaitsForever());
  first.Stop();
  const auto second = rt.routines().StartRoutine(nullptr, WaitsForever());
  EXPECT_FALSE(first.IsRunning());
  // Stopping again through the ended handle must do nothing. If it went by slot index alone, it
  // would end the second routine.
  first.Stop();
  EXPECT_TRUE(second.IsRunning());
  rt.StepFrames(2);
  EXPECT_TRUE(second.IsRunning());
  EXPECT_EQ(rt.routines().RunningCount(), 1u);
}

// Each kind, its table's live count, and a world that makes and ends targets
// of that kind in every way it can end.
struct KindCase {
  const char* name;
  // Takes no runtime because the table is reached through SlotsOf and outlives any one runtime, so
  // it can be read before one is made and after it is gone.
  std::function<std::size_t()> live;
  std::function<void(engine::Runtime&)> makeAndEnd;
};

TEST(HandleTables, NoKindKeepsSlotsForTargetsThatAreGone) {
  const KindCase cases[] = {
      {"objects and components", [] { return SlotsOf<engine::Object>().live(); },
       [](engine::Runtime& rt) {
         auto& w = rt.world();
         auto& parent = w.CreateObject("parent");
         w.CreateObject("child", &parent).AddComponent<Probe>();
         auto& lone = w.CreateObject("lone").AddComponent<Probe>();
         w.CreateObject("kept");  // goes with the runtime
         w.Destroy(&lone);
         // Takes the child and its Probe along, while destroying &lone above ends only the
         // component and leaves its object for the runtime to end.
         w.Destroy(&parent);
         rt.StepFrames(1);
         w.DestroyImmediate(&w.CreateObject("at once"));
       }},
      {"routines", [] { return SlotsOf<engine::detail::Task>().live(); },
       [](engine::Runtime& rt) {
         auto& owner = rt.world().CreateObject("owner").AddComponent<Probe>();
         engine::StartRoutine(nullptr, WaitsForever()).Stop();
         engine::StartRoutine(&owner, WaitsForever());
         engine::StartRoutine(nullptr, WaitsForever());  // goes with the runtime
         // Nothing stops the owner's routine directly; it has to end because its owner goes.
         rt.world().Destroy(&owner.gameObject());
         rt.StepFrames(2);
       }},
      {"tweens", [] { return SlotsOf<engine::detail::Tween>().live(); },
       [](engine::Runtime& rt) {
         auto& target = rt.world().CreateObject("target");
         auto& doomed = rt.world().CreateObject("doomed");
         engine::tween::MoveY(target, 1, 0.05f);  // completes
         engine::tween::MoveX(target, 1, 1).Kill();
         engine::tween::Scale(doomed, 2, 1);  // dropped with its target
         engine::tween::DelayedCall(
             1, [] {}, &doomed);
         engine::tween::Rotate(target, {0, 0, 90}, 100);       // dropped with the world
         engine::tween::DelayedCall(rt.tweens(), 100, [] {});  // goes with the facility
         rt.world().Destroy(&doomed);
         rt.StepFrames(6);
       }},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Compared with the count beforehand rather than with zero, as the table is shared by the
    // whole process. The inner scope ends the runtime before the second reading, so targets that
    // go with it are covered too.
    const std::size_t before = c.live();
    {
      engine::Runtime rt({}, nullptr, nullptr);
      c.makeAndEnd(rt);
    }
    EXPECT_EQ(c.live(), before);
  }
}

}  // namespace
