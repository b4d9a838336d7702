// Component lifecycle: awake, enable, start timing, update order, deferred
// destruction and weak handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Runtime;

// Shared by all probes, so that one list shows the order of events across components. It outlives
// each test, which is why SetUp clears it.
std::vector<std::string> journal;

// Writes "tag.event" to the journal at each lifecycle call. The hooks run after the line is
// written, so whatever a hook sets off is listed after the event that caused it.
class Probe : public Component {
 public:
  explicit Probe(std::string tag, int order = 0) : tag_(std::move(tag)), order_(order) {}
  // Raised before onUpdate runs, so a hook already sees the current update counted.
  int updates = 0;
  std::function<void(Probe&)> onUpdate;
  std::function<void(Probe&)> onStart;

 protected:
  void Awake() override { journal.push_back(tag_ + ".awake"); }
  void OnEnable() override { journal.push_back(tag_ + ".enable"); }
  void Start() override {
    journal.push_back(tag_ + ".start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    ++updates;
    journal.push_back(tag_ + ".update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { journal.push_back(tag_ + ".disable"); }
  void OnDestroy() override { journal.push_back(tag_ + ".destroy"); }
  // Lower values update earlier; the default 0 falls between the -100 and 10 used below.
  int UpdateOrder() const override { return order_; }

 private:
  std::string tag_;
  int order_;
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  Runtime rt{{}, nullptr, nullptr};
  engine::World& world = rt.world();
};

// Awake and OnEnable run inside AddComponent, before it returns. Start waits for the next frame,
// so a caller can still set fields on the new component before Start reads them.
TEST_F(Lifecycle, AwakeAndEnableAtOnceStartInNextFrameBeforeFirstUpdate) {
  auto& o = world.CreateObject("o");
  o.AddComponent<Probe>("a");
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable"}));
  rt.StepFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update"}));
}

TEST_F(Lifecycle, ComponentMadeDuringAFrameStartsInTheNextFrame) {
  auto& o = world.CreateObject("o");
  auto& a = o.AddComponent<Probe>("a");
  Probe* b = nullptr;
  // The hook runs in every frame, so the check on b keeps it from adding another component each
  // time.
  a.onUpdate = [&](Probe& self) {
    if (!b) b = &self.gameObject().AddComponent<Probe>("b");
  };
  rt.StepFrames(1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->updates, 0);
  journal.clear();
  rt.StepFrames(1);
  // Waiting starts run before any update of the frame: b.start comes ahead of a.update, although a
  // was made first.
  EXPECT_EQ(journal, (std::vector<std::string>{"b.start", "a.update", "b.update"}));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivatedAndStartsTheFrameAfter) {
  auto& o = world.CreateObject("o");
  o.SetActive(false);
  auto& p = o.AddComponent<Probe>("a");
  // Frames that pass while the object is inactive leave no trace: neither Awake nor Start is
  // called, and nothing is owed for them later.
  rt.StepFrames(2);
  EXPECT_TRUE(journal.empty());
  o.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable"}));
  rt.StepFrames(1);
  EXPECT_EQ(p.updates, 1);
  o.SetActive(false);
  rt.StepFrames(3);
  EXPECT_EQ(p.updates, 1);
  EXPECT_EQ(journal.back(), "a.disable");
}

TEST_F(Lifecycle, ChildOfInactiveParentIsInactiveInHierarchy) {
  auto& parent = world.CreateObject("parent");
  auto& child = world.CreateObject("child", &parent);
  auto& p = child.AddComponent<Probe>("c");
  parent.SetActive(false);
  // activeSelf is the child's own flag, which the parent never touches; activeInHierarchy also
  // needs the ancestors active. That is why reactivating the parent is enough to bring the child's
  // component back.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_FALSE(p.isActiveAndEnabled());
  parent.SetActive(true);
  EXPECT_TRUE(p.isActiveAndEnabled());
}

TEST_F(Lifecycle, UpdatesRunByOrderThenCreation) {
  auto& o = world.CreateObject("o");
  // Added out of order on purpose: creation order alone would put "late" first. The two mids share
  // order 0, so only creation decides between them.
  o.AddComponent<Probe>("late", 10);
  o.AddComponent<Probe>("first", -100);
  o.AddComponent<Probe>("mid1");
  o.AddComponent<Probe>("mid2");
  rt.StepFrames(1);
  // Drops the first frame's awake, enable and start lines so that the comparison sees updates
  // alone.
  journal.clear();
  rt.StepFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"first.update", "mid1.update", "mid2.update", "late.update"}));
}

TEST_F(Lifecycle, StartRunsOnceEvenIfReenabled) {
  auto& o = world.CreateObject("o");
  auto& p = o.AddComponent<Probe>("a");
  rt.StepFrames(1);
  // Turning the component off and on again must not queue a second Start; the whole journal is
  // counted, so the one from the first frame is included.
  p.SetEnabled(false);
  p.SetEnabled(true);
  rt.StepFrames(1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.start"), 1);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
  auto& parent = world.CreateObject("parent");
  auto& child = world.CreateObject("child", &parent);
  parent.AddComponent<Probe>("p");
  auto& c = child.AddComponent<Probe>("c");
  engine::Handle<GameObject> hp(&parent), hc(&child);
  engine::Handle<Probe> hcomp(&c);
  rt.StepFrames(1);

  auto& killer = world.CreateObject("killer").AddComponent<Probe>("k");
  bool stillThereDuringFrame = false;
  killer.onUpdate = [&](Probe&) {
    // The hook runs in both frames. In the first, hp is live, and right after Destroy both handles
    // must still resolve; by the second, hp is empty and the hook has to skip, as hp.get() would
    // be null.
    if (hp) {
      world.Destroy(hp.get());
      stillThereDuringFrame = static_cast<bool>(hp) && static_cast<bool>(hc);
    }
  };
  rt.StepFrames(2);
  EXPECT_TRUE(stillThereDuringFrame);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  // The component's handle empties with the child, which itself went only because its parent was
  // destroyed.
  EXPECT_FALSE(hcomp);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "c.destroy"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "p.destroy"), journal.end());
  EXPECT_EQ(world.Find("child"), nullptr);
}

TEST_F(Lifecycle, DestroyDuringOnDestroyIsHandledInTheSameFlush) {
  auto& a = world.CreateObject("a");
  auto& b = world.CreateObject("b");
  engine::Handle<GameObject> hb(&b);
  auto& p = a.AddComponent<Probe>("a");
  (void)p;
  // Asks for another object's destruction while the flush is already ending its own. It reaches
  // the world through gameObject(), so the object must still be usable while its components'
  // OnDestroy runs.
  struct Chain : Component {
    engine::Handle<GameObject> other;
    void OnDestroy() override {
      if (other) gameObject().world().Destroy(other.get());
    }
  };
  a.AddComponent<Chain>().other = hb;
  world.Destroy(&a);
  // Only one frame is stepped, so b has to go in the flush that ended a, not in a later one.
  rt.StepFrames(1);
  EXPECT_FALSE(hb);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
  auto& o = world.CreateObject("o");
  auto& p = o.AddComponent<Probe>("a");
  engine::Handle<Probe> h(&p);
  world.Destroy(&p);
  rt.StepFrames(1);
  EXPECT_FALSE(h);
  EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
  EXPECT_EQ(world.Find("o"), &o);
}

TEST_F(Lifecycle, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
  auto& a = world.CreateObject("a");
  auto& b = world.CreateObject("b");
  a.AddComponent<Probe>("a");
  auto& pb = b.AddComponent<Probe>("b");
  b.SetActive(false);
  EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<Probe>(true).size(), 2u);
  EXPECT_EQ(world.FindFirstObjectOfType<Probe>(true), a.GetComponent<Probe>());
  // Swaps the reason for skipping: b's object is active again but its component is disabled. The
  // plain search needs both, so it still finds only a's probe.
  pb.SetEnabled(false);
  b.SetActive(true);
  EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(Lifecycle, SceneLoadReplacesAllButPersistentObjects) {
  rt.scenes().Register(0, [](engine::World& w) { w.CreateObject("launch"); });
  rt.scenes().Register(1, [](engine::World& w) { w.CreateObject("game"); });
  ASSERT_TRUE(rt.scenes().LoadSceneImmediate(0));
  // Made after the launch scene was built, so it would be replaced as well if it were not marked.
  // The mark is set on the parent alone and has to cover keeperChild.
  auto& keeper = world.CreateObject("keeper");
  world.CreateObject("keeperChild", &keeper);
  keeper.MarkPersistent();
  // True means only that the load was accepted; the switch itself comes later. An index with no
  // registered scene, such as 7 below, is refused with false.
  EXPECT_TRUE(rt.scenes().LoadScene(1));
  EXPECT_NE(world.Find("launch"), nullptr);  // deferred to the end of the frame
  rt.StepFrames(1);
  EXPECT_EQ(world.Find("launch"), nullptr);
  EXPECT_NE(world.Find("game"), nullptr);
  EXPECT_NE(world.Find("keeperChild"), nullptr);
  EXPECT_EQ(rt.scenes().activeScene(), 1);
  EXPECT_FALSE(rt.scenes().LoadScene(7));
}

// A page shows its frame only once its callback returns, so it runs a frame
// in two halves: the draw, then the scene load the frame asked for.
TEST_F(Lifecycle, ASceneLoadWaitsForTheSecondHalfOfItsFrame) {
  rt.scenes().Register(0, [](engine::World& w) { w.CreateObject("launch"); });
  rt.scenes().Register(1, [](engine::World& w) { w.CreateObject("game"); });
  ASSERT_TRUE(rt.scenes().LoadSceneImmediate(0));
  // Checks ordinary destruction apart from the scene load: both are asked for before the frame,
  // and both must wait for FinishFrame.
  auto& doomed = world.CreateObject("doomed");
  EXPECT_TRUE(rt.scenes().LoadScene(1));
  world.Destroy(&doomed);
  const auto frame = rt.time().frameCount;
  // The frame is counted in this half. FinishFrame must not count it again, hence the same frame +
  // 1 at the end.
  rt.FrameThroughDraw(engine::Runtime::kFixedStep);
  EXPECT_EQ(rt.time().frameCount, frame + 1);
  EXPECT_NE(world.Find("launch"), nullptr) << "the frame was drawn with the launch scene";
  EXPECT_NE(world.Find("doomed"), nullptr) << "teardown belongs to the second half";
  EXPECT_TRUE(rt.scenes().loadPending());
  rt.FinishFrame();
  EXPECT_EQ(world.Find("launch"), nullptr);
  EXPECT_EQ(world.Find("doomed"), nullptr);
  EXPECT_NE(world.Find("game"), nullptr);
  EXPECT_EQ(rt.time().frameCount, frame + 1);
}

}  // namespace
