// Small framework utilities: restricted level ids, vector conversions, alpha
// changes and component lookups.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"
#include "game/framework/extensions/color_extensions.h"
#include "game/framework/extensions/vector3_extensions.h"
#include "game/framework/utility/get_or_add_component_utility.h"
#include "game/framework/utility/level_utility.h"
#include "game/framework/utility/wrapper_sprite.h"

namespace {

using zu::tarn::framework::extensions::ColorExtensions;
using zu::tarn::framework::extensions::Vector3Extensions;
using zu::tarn::framework::utility::GetOrAddComponentUtility;
using zu::tarn::framework::utility::LevelUtility;
using zu::tarn::framework::utility::SerializableVector3;

// Checks small helpers one by one, mostly without a runtime: mapping level ids into a limited
// range, converting vectors to a serialisable form and JSON, changing only the alpha of a colour,
// and finding or adding components. The colour tests use one type with accessors and others with a
// public field, since the same call must serve both. Only the component test needs a world and a
// frame step, because removal is deferred.
TEST(LevelUtility, IdsPastTheCountCycleFromTheRestriction) {
  struct Case {
    int levelId, restrictionId, levelCount, expected;
  };
  // With restriction 3 and count 10, ids from 10 on repeat 3 to 9, a cycle of 10 - 3 = 7: 10 gives
  // 3, 16 gives 9 and 17 gives 3 again. In the last row the cycle is -1 to 1, three long:
  // 2147483647 + 1 leaves remainder 2, and -1 + 2 = 1. That sum does not fit a 32-bit int.
  const Case cases[] = {
      {0, 3, 10, 0},         {5, 3, 10, 5},          {9, 3, 10, 9},  {10, 3, 10, 3},
      {16, 3, 10, 9},        {17, 3, 10, 3},         {24, 0, 10, 4}, {-1, 3, 10, -1},  // a negative id keeps its sign
      {2147483647, 1, 2, 1}, {2147483647, -1, 2, 1},                                   // no overflow on the way
  };
  for (const auto& c : cases)
    EXPECT_EQ(LevelUtility::GetRestrictedLevelId(c.levelId, c.restrictionId, c.levelCount), c.expected)
        << c.levelId << " " << c.restrictionId << " " << c.levelCount;
}

TEST(LevelUtility, ACountNotAboveTheRestrictionIsRefused) {
  testing_support::LogCapture log;
  EXPECT_EQ(LevelUtility::GetRestrictedLevelId(12, 5, 5), 12);
  // A count of 0 is refused too, although it is above -3. Both calls return the id unchanged and
  // together log two lines.
  EXPECT_EQ(LevelUtility::GetRestrictedLevelId(12, -3, 0), 12);
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST(Vector3Extensions, ConvertBothWays) {
  // These values are exact in binary floating point, so the equality checks and the JSON text need
  // no tolerance.
  const engine::Vec3 v{1.5f, -2, 3.25f};
  const SerializableVector3 s = Vector3Extensions::FromVector3(v);
  EXPECT_EQ(s, SerializableVector3(1.5f, -2, 3.25f));
  EXPECT_EQ(Vector3Extensions::ToVector3(s), v);
  const engine::Json json = ToJson(s);
  EXPECT_EQ(json.Dump(), R"({"x":1.5,"y":-2.0,"z":3.25})");
  EXPECT_EQ(engine::ParseJson(json.Dump()).value.Get<SerializableVector3>(), s);
}

// A widget that keeps its colour behind accessors.
class Widget {
 public:
  engine::Color color() const { return color_; }
  void SetColor(engine::Color c) {
    color_ = c;
    ++sets;
  }
  // Counts writes, so the test can tell that the alpha change stores the whole colour once.
  int sets = 0;

 private:
  engine::Color color_{0.2f, 0.4f, 0.6f, 1};
};

struct Material {
  engine::Color color{0.1f, 0.3f, 0.5f, 0.9f};
};

TEST(ColorExtensions, SetAlphaKeepsTheColourChannels) {
  Widget widget;
  ColorExtensions::SetAlpha(widget, 0.25f);
  EXPECT_EQ(widget.color(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
  EXPECT_EQ(widget.sets, 1);

  Material material;
  ColorExtensions::SetAlpha(material, 0);
  EXPECT_EQ(material.color, engine::Color(0.1f, 0.3f, 0.5f, 0));

  engine::SpriteRenderer renderer({}, engine::Color{1, 0.5f, 0, 1});
  ColorExtensions::SetAlpha(renderer, 0.5f);
  EXPECT_EQ(renderer.color, engine::Color(1, 0.5f, 0, 0.5f));
}

TEST(GetOrAddComponentUtility, AddsOnlyWhenMissingAndRemovesAtTheEndOfTheFrame) {
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, nullptr};
  auto& object = rt.world().CreateObject("holder");
  using zu::tarn::framework::utility::WrapperSprite;
  auto& first = GetOrAddComponentUtility::GetOrAddComponent<WrapperSprite>(object);
  auto& again = GetOrAddComponentUtility::GetOrAddComponent<WrapperSprite>(object);
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(object.GetComponents<WrapperSprite>().size(), 1u);

  GetOrAddComponentUtility::RemoveComponent<WrapperSprite>(object);
  GetOrAddComponentUtility::RemoveComponent<engine::SpriteRenderer>(object);  // none there: nothing happens
  // Removal is carried out at the end of the frame. After this step the references first and again
  // dangle, so they must not be used below.
  rt.StepFrames(1);
  EXPECT_EQ(object.GetComponent<WrapperSprite>(), nullptr);
  auto& fresh = GetOrAddComponentUtility::GetOrAddComponent<WrapperSprite>(object);
  EXPECT_EQ(object.GetComponent<WrapperSprite>(), &fresh);
}

}  // namespace
