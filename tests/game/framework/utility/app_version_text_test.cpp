/*
 * Checks that each version component writes the runtime's version option, with its own prefix,
 * into the text widget on the same object during the first frame, and that a component without
 * such a widget logs one line instead.
 */
#include "game/framework/utility/app_version_text.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"
#include "engine/ui/text.h"

namespace {

using zu::tarn::framework::utility::AppVersionRichText;
using zu::tarn::framework::utility::AppVersionText;

TEST(AppVersionText, WritesTheVersionWithItsPrefixWhenItStarts) {
  engine::RuntimeOptions options;
  options.version = "2.7.1";
  engine::Runtime rt{options, nullptr, nullptr};
  auto& upper = rt.world().CreateObject("upper");
  auto& upperText = upper.AddComponent<engine::Text>();
  upper.AddComponent<AppVersionText>();
  auto& lower = rt.world().CreateObject("lower");
  auto& lowerText = lower.AddComponent<engine::Text>();
  lower.AddComponent<AppVersionRichText>();
  EXPECT_EQ(upperText.text, "");  // not before Start
  rt.StepFrames(1);
  EXPECT_EQ(upperText.text, "V 2.7.1");
  EXPECT_EQ(lowerText.text, "v 2.7.1");
}

TEST(AppVersionText, WithoutATextWidgetItWarns) {
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, nullptr};
  rt.world().CreateObject("bare").AddComponent<AppVersionText>();
  // Capturing starts after the component is added, so the line counted below comes from the frame
  // step.
  testing_support::LogCapture log;
  rt.StepFrames(1);
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
