// The framework's toggle with its own sprites for on and off.
#include "game/framework/ui/custom_toggle.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_scene.h"

namespace {

using engine::Image;
using engine::Sprite;
using engine::SpriteShape;
using zu::tarn::framework::ui::CustomToggle;

class CustomToggleTest : public ::testing::Test {
 protected:
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, std::make_unique<engine::Preferences>()};
  engine::GameObject& canvas = ui_test::MakeCanvas(rt.world(), "canvas");

  // Built inactive, the way a scene builder sets the graphics before the
  // toggle is enabled.
  CustomToggle& Make(bool on) {
    auto& o = ui_test::MakeBox(canvas, "toggle", {0, 0, 200, 100});
    o.SetActive(false);
    Image& face = o.AddComponent<Image>();
    face.sprite = Sprite::Of(SpriteShape::Square);
    Image& check = ui_test::MakeBox(o, "check", {0, 0, 100, 100}).AddComponent<Image>();
    check.sprite = Sprite::Of(SpriteShape::Triangle);
    auto& toggle = o.AddComponent<CustomToggle>();
    toggle.background = &face;
    toggle.checkGraphic = &check;
    toggle.OnSprite = Sprite::Of(SpriteShape::Star);
    toggle.OffSprite = Sprite::Of(SpriteShape::Ring);
    toggle.Color = engine::Color{0.2f, 0.4f, 0.6f, 0.5f};
    toggle.SetIsOn(on, false);
    o.SetActive(true);
    rt.StepFrames(1);
    return toggle;
  }
};

TEST_F(CustomToggleTest, EachStateShowsItsOwnSpriteAndTheBackgroundOnlyWhileOff) {
  CustomToggle& toggle = Make(false);
  Image& face = *toggle.background;
  Image& check = *toggle.checkGraphic;
  // Off from the start: the background takes the off sprite, fully opaque.
  EXPECT_EQ(face.sprite, Sprite::Of(SpriteShape::Ring));
  EXPECT_EQ(face.color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(check.sprite, Sprite::Of(SpriteShape::Triangle));  // kept while off
  EXPECT_FALSE(check.visible);

  toggle.Press();  // on
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(check.sprite, Sprite::Of(SpriteShape::Star));
  EXPECT_TRUE(check.visible);
  EXPECT_TRUE(face.sprite.empty());
  EXPECT_EQ(face.color.a, 0);
  EXPECT_EQ(toggle.Color.a, 0);  // the alpha is kept in Color too

  toggle.Press();  // off again
  EXPECT_EQ(face.sprite, Sprite::Of(SpriteShape::Ring));
  EXPECT_EQ(face.color.a, 1);
  EXPECT_EQ(check.sprite, Sprite::Of(SpriteShape::Star));  // the check keeps its last sprite
}

TEST_F(CustomToggleTest, EnabledWhileOnItHidesTheBackground) {
  CustomToggle& toggle = Make(true);
  EXPECT_TRUE(toggle.background->sprite.empty());
  EXPECT_EQ(toggle.background->color.a, 0);
  EXPECT_EQ(toggle.checkGraphic->sprite, Sprite::Of(SpriteShape::Star));
}

}  // namespace
