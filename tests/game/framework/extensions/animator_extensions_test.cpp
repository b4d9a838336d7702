// Resetting every trigger of an animator at once.
#include "game/framework/extensions/animator_extensions.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"

namespace {

using engine::AnimatorParameterType;
using zu::tarn::framework::extensions::AnimatorExtensions;

TEST(AnimatorExtensionsTest, ResetAllTriggersClearsEveryTriggerAndLeavesBoolsAlone) {
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, std::make_unique<engine::Preferences>()};
  testing_support::LogCapture log;
  auto& animator = rt.world().CreateObject("chest").AddComponent<engine::Animator>();
  // Rare is true by its default and Glow is set later by a call, so both ways for a bool to become
  // true are covered. Both transitions leave Closed, each on its own trigger.
  animator.SetController({
      .states = {"Closed", "Open", "Shaking"},
      .defaultState = "Closed",
      .parameters = {{"Open", AnimatorParameterType::Trigger},
                     {"Rare", AnimatorParameterType::Bool, true},
                     {"Shake", AnimatorParameterType::Trigger},
                     {"Glow", AnimatorParameterType::Bool}},
      .transitions = {{"Closed", "Open", "Open"}, {"Closed", "Shaking", "Shake"}},
  });
  // No frame is stepped between setting and resetting, so no transition can use up a trigger
  // first.
  animator.SetTrigger("Open");
  animator.SetTrigger("Shake");
  animator.SetBool("Glow", true);

  AnimatorExtensions::ResetAllTriggers(animator);
  EXPECT_FALSE(animator.GetTrigger("Open"));
  EXPECT_FALSE(animator.GetTrigger("Shake"));
  EXPECT_TRUE(animator.GetBool("Rare"));
  EXPECT_TRUE(animator.GetBool("Glow"));
  // A trigger that was still set would now move the animator to Open or Shaking.
  rt.StepFrames(1);
  EXPECT_EQ(animator.currentState(), "Closed");
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
