// The animator's states, transitions and trigger parameters, advanced by the
// frame loop.
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"

namespace {

using engine::AnimatorController;
using engine::AnimatorParameterType;

// A button that pops in, idles, and is pressed; "Locked" (a bool) holds it
// grey from any state.
AnimatorController ButtonController() {
  // Each transition row reads from, to, parameter, and an empty "from" matches any state. The Idle
  // to Idle row makes a second Show visible as a new entry, and Grey has no row leading out by
  // name. The Locked row stands last here, yet it wins over the named ones.
  return AnimatorController{
      .states = {"Hidden", "Idle", "Pressed", "Grey"},
      .defaultState = "Hidden",
      .parameters = {{"Show", AnimatorParameterType::Trigger},
                     {"Locked", AnimatorParameterType::Bool},
                     {"Press", AnimatorParameterType::Trigger},
                     {"Release", AnimatorParameterType::Trigger}},
      .transitions = {{"Hidden", "Idle", "Show"},
                      {"Idle", "Pressed", "Press"},
                      {"Pressed", "Idle", "Release"},
                      {"Idle", "Idle", "Show"},
                      {"", "Grey", "Locked"}},
  };
}

// Every test gets its own runtime, log and button. The controller is set in SetUp, when the log is
// already capturing, so a complaint about the stock controller would show up in a test that
// expects an empty log.
class AnimatorTest : public ::testing::Test {
 protected:
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, std::make_unique<engine::Preferences>()};
  testing_support::LogCapture log;
  // The component belongs to an object in the runtime's world and this is only a reference to it,
  // so rt has to be declared, and thus built, before it.
  engine::Animator& animator = rt.world().CreateObject("button").AddComponent<engine::Animator>();

  void SetUp() override { animator.SetController(ButtonController()); }
};

// The second frame proves the trigger was consumed: were Show still set, the Idle to Idle row
// would fire and entries() would read 2. The count of 1 also shows that starting in the default
// state is not counted as an entry.
TEST_F(AnimatorTest, ATriggerFiresItsTransitionInTheNextFrameAndIsConsumedByIt) {
  EXPECT_EQ(animator.currentState(), "Hidden");
  animator.SetTrigger("Show");
  EXPECT_TRUE(animator.GetTrigger("Show"));
  EXPECT_EQ(animator.currentState(), "Hidden");  // only the frame loop moves it

  rt.StepFrames(1);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_FALSE(animator.GetTrigger("Show"));
  rt.StepFrames(1);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_EQ(animator.entries(), 1u);
  EXPECT_TRUE(log.lines().empty());
}

// All three triggers are set before the first frame, and the rows, not the order of the calls,
// decide when each is used. Frame 1 takes Show from Hidden to Idle, frame 2 takes Press to
// Pressed, and frame 3 takes Release back to Idle.
TEST_F(AnimatorTest, OneTransitionAFrameAndATriggerNoTransitionTakesStaysSet) {
  animator.SetTrigger("Release");  // nothing leaves Hidden on Release
  animator.SetTrigger("Show");
  animator.SetTrigger("Press");
  rt.StepFrames(1);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_TRUE(animator.GetTrigger("Press"));
  rt.StepFrames(1);
  EXPECT_EQ(animator.currentState(), "Pressed");
  rt.StepFrames(1);  // Release was waiting all along
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_FALSE(animator.GetTrigger("Release"));
}

TEST_F(AnimatorTest, AResetTriggerFiresNothing) {
  animator.SetTrigger("Show");
  animator.ResetTrigger("Show");
  rt.StepFrames(2);
  EXPECT_EQ(animator.currentState(), "Hidden");
}

// The state's name is Idle before and after, so only entries() can tell a re-entry from nothing
// happening: 1 after the first Show, 2 after the second.
TEST_F(AnimatorTest, ATransitionIntoTheSameStateReentersIt) {
  animator.SetTrigger("Show");
  rt.StepFrames(1);
  animator.SetTrigger("Show");
  rt.StepFrames(1);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_EQ(animator.entries(), 2u);
  EXPECT_FALSE(animator.GetTrigger("Show"));
}

// Show and Locked both match from Hidden. Locked wins, and Show stays set because the transition
// it belongs to was not the one taken.
TEST_F(AnimatorTest, ABoolHoldsAnAnyStateTransitionAndIsNotConsumed) {
  animator.SetTrigger("Show");
  animator.SetBool("Locked", true);
  rt.StepFrames(1);  // any-state transitions are tried first
  EXPECT_EQ(animator.currentState(), "Grey");
  EXPECT_TRUE(animator.GetBool("Locked"));
  EXPECT_TRUE(animator.GetTrigger("Show"));
  animator.SetBool("Locked", false);
  rt.StepFrames(1);
  EXPECT_EQ(animator.currentState(), "Grey");  // nothing leaves Grey
}

// A trigger set on an inactive object is kept rather than lost: two frames pass without effect,
// then the first frame after reactivation spends it.
TEST_F(AnimatorTest, AnInactiveAnimatorDoesNotAdvance) {
  animator.gameObject().SetActive(false);
  animator.SetTrigger("Show");
  rt.StepFrames(2);
  EXPECT_EQ(animator.currentState(), "Hidden");
  animator.gameObject().SetActive(true);
  rt.StepFrames(1);
  EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreRefusedWithOneLineEach) {
  animator.SetTrigger("Jump");
  animator.SetTrigger("Locked");  // a bool, not a trigger
  animator.SetBool("Show", true);
  // Reading with the wrong type is refused as well and returns false. This call logs the second of
  // the two identical lines about Show expected below.
  EXPECT_FALSE(animator.GetBool("Show"));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "Animator: no trigger parameter named Jump",
                             "Animator: no trigger parameter named Locked",
                             "Animator: no bool parameter named Show",
                             "Animator: no bool parameter named Show",
                         }));
  // A frame is run to show that the refused calls left no trace: a Show that had been set would
  // lead to Idle, and a Locked that had been set would lead to Grey.
  rt.StepFrames(1);
  EXPECT_EQ(animator.currentState(), "Hidden");
}

TEST_F(AnimatorTest, AControllerIsCheckedWhenSetAndStartsOver) {
  animator.SetTrigger("Show");
  animator.SetBool("Locked", true);
  AnimatorController c = ButtonController();
  c.defaultState = "Missing";
  // Index 1 is Locked, which was set to true above, so reading false later can only come from the
  // new controller's default.
  c.parameters[1].defaultValue = false;
  c.transitions.push_back({"Idle", "Nowhere", "Press"});
  c.transitions.push_back({"Idle", "Hidden", "Hide"});
  animator.SetController(c);

  // Transitions are reported first, in the order they were added, and the default state last. The
  // first row fails on its target state, the second on its parameter, since Hide is not declared.
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{
                "Animator: transition Idle -> Nowhere on Press names an unknown state or parameter; dropped",
                "Animator: transition Idle -> Hidden on Hide names an unknown state or parameter; dropped",
                "Animator: default state Missing is not a state; the first state is used",
            }));
  // Hidden is the first entry in the list of states, which is what an unknown default falls back
  // to.
  EXPECT_EQ(animator.currentState(), "Hidden");
  EXPECT_FALSE(animator.GetTrigger("Show"));
  EXPECT_FALSE(animator.GetBool("Locked"));
  animator.SetTrigger("Show");
  animator.SetTrigger("Press");
  // Frame 1 goes from Hidden to Idle on Show, and frame 2 takes the valid Press row to Pressed.
  rt.StepFrames(2);
  EXPECT_EQ(animator.currentState(), "Pressed");  // the dropped transition never fires
}

// With no controller set, a frame must still run through the component, and its state reads as an
// empty name rather than as an error.
TEST(AnimatorWithoutControllerTest, HasNoStateAndAdvancesSafely) {
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, std::make_unique<engine::Preferences>()};
  auto& animator = rt.world().CreateObject("bare").AddComponent<engine::Animator>();
  rt.StepFrames(1);
  EXPECT_EQ(animator.currentState(), "");
  EXPECT_TRUE(animator.parameters().empty());
}

}  // namespace
