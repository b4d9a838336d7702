// Drawing the interface: canvas and hierarchy order, what is skipped, fill
// amount, font scaling and button tints.
#include "engine/ui/draw_interface.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/ui/ui_tree.h"
#include "recording_painter.h"
#include "ui_scene.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::Text;

// Draws a small interface into a painter that records its calls, so the tests can check order,
// rects and colours without a screen.
class DrawInterfaceTest : public ::testing::Test {
 protected:
  engine::Runtime rt{{}, nullptr, nullptr};
  engine::World& world = rt.world();
  ui_test::RecordingPainter painter;

  // The square sprite makes the image reach the painter as a "sprite" call; an image without one
  // is drawn as a plain "rect". The reference is returned so that a test can switch the image off
  // or hang children under its object.
  Image& Picture(engine::GameObject& parent, const std::string& name, Rect r, float alpha) {
    auto& image = ui_test::MakeBox(parent, name, r).AddComponent<Image>();
    image.sprite.shape = engine::SpriteShape::Square;
    image.color = Color::White().WithAlpha(alpha);  // the alpha tells the calls apart
    return image;
  }

  // Runs one drawing pass and returns the alphas in call order. Earlier calls are cleared first,
  // and those of this pass stay in painter.calls for closer checks. The default screen is the
  // reference size, so rects come out unscaled.
  std::vector<float> DrawnAlphas(engine::Vec2 screen = {1080, 1920}) {
    painter.calls.clear();
    engine::DrawInterface(world, painter, screen);
    std::vector<float> out;
    for (const auto& c : painter.calls) out.push_back(c.color.a);
    return out;
  }
};

// Sort order decides between canvases, and within one canvas a parent is drawn before its children
// and a whole subtree before the next sibling. That gives 0.1, 0.2, 0.3 down the first branch,
// then the sibling 0.4, then 0.9 from the canvas with order 5.
TEST_F(DrawInterfaceTest, CanvasesBySortOrderThenTreeOrder) {
  auto& top = ui_test::MakeCanvas(world, "top", 5);  // made first, drawn last
  auto& bottom = ui_test::MakeCanvas(world, "bottom", 0);
  Picture(top, "t", {0, 0, 10, 10}, 0.9f);
  Image& parent = Picture(bottom, "parent", {0, 0, 100, 100}, 0.1f);
  Image& child = Picture(parent.gameObject(), "child", {0, 0, 50, 50}, 0.2f);
  Picture(child.gameObject(), "grandchild", {0, 0, 20, 20}, 0.3f);
  Picture(bottom, "sibling", {0, 0, 100, 100}, 0.4f);

  EXPECT_EQ(DrawnAlphas(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.9f}));
  ASSERT_EQ(painter.calls.size(), 5u);
  EXPECT_EQ(painter.calls[0].kind, "sprite");
  EXPECT_EQ(painter.calls[0].rect, (Rect{0, 0, 100, 100}));

  // A later sibling placed first by re-parenting draws after the others.
  parent.gameObject().SetParent(nullptr);
  parent.gameObject().SetParent(&bottom, false);
  // The subtree moves as a unit: 0.1, 0.2 and 0.3 stay together and now follow 0.4.
  EXPECT_EQ(DrawnAlphas(), (std::vector<float>{0.4f, 0.1f, 0.2f, 0.3f, 0.9f}));
}

// Each picture but the last is hidden for a different reason and has its own alpha, so a wrong
// result names the rule that failed.
TEST_F(DrawInterfaceTest, HiddenThingsAreNotDrawn) {
  auto& canvas = ui_test::MakeCanvas(world, "canvas");
  Image& inactive = Picture(canvas, "inactive", {0, 0, 10, 10}, 0.1f);
  // This object is active itself and is hidden by its inactive parent.
  Picture(inactive.gameObject(), "underInactive", {0, 0, 10, 10}, 0.2f);
  Picture(canvas, "disabled", {0, 0, 10, 10}, 0.3f).SetEnabled(false);
  Picture(canvas, "invisible", {0, 0, 10, 10}, 0.4f).visible = false;
  Picture(canvas, "transparent", {0, 0, 10, 10}, 0);
  // A rect with no width is skipped although its height is 10.
  Picture(canvas, "zeroSize", {0, 0, 0, 10}, 0.5f);
  Picture(canvas, "shown", {0, 0, 10, 10}, 0.6f);
  inactive.gameObject().SetActive(false);
  auto& off = ui_test::MakeCanvas(world, "off");
  Picture(off, "onDisabledCanvas", {0, 0, 10, 10}, 0.7f);
  // Only the canvas component goes off. Its object and the picture under it stay active, yet
  // nothing beneath it is drawn.
  off.GetComponent<engine::Canvas>()->SetEnabled(false);

  EXPECT_EQ(DrawnAlphas(), (std::vector<float>{0.6f}));
}

// A sprite image passes its fill on to the painter, while an image without a sprite has its rect
// cut before the call. Fill is held to the range 0 to 1, and at zero or below neither image makes
// a call.
TEST_F(DrawInterfaceTest, FillAmountShowsTheLeftPart) {
  auto& canvas = ui_test::MakeCanvas(world, "canvas");
  Image& bar = Picture(canvas, "bar", {100, 200, 400, 40}, 1);
  Image& plain = ui_test::MakeBox(canvas, "plain", {100, 300, 400, 40}).AddComponent<Image>();
  plain.color = Color::Hex(0x336699);

  struct Case {
    float fill;
    const char* barKind;  // "" when nothing is drawn
    float barFill;
    float plainWidth;  // a sprite-less image is a rectangle cut at the fill
  };
  const Case cases[] = {
      {1, "sprite", 1, 400}, {0.4f, "filled", 0.4f, 160}, {1.5f, "sprite", 1, 400}, {0, "", 0, 0}, {-1, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    bar.fillAmount = plain.fillAmount = c.fill;
    painter.calls.clear();
    engine::DrawInterface(world, painter, {1080, 1920});
    if (*c.barKind == 0) {
      EXPECT_TRUE(painter.calls.empty());
      // With nothing drawn there are no calls to index below.
      continue;
    }
    ASSERT_EQ(painter.calls.size(), 2u);
    EXPECT_EQ(painter.calls[0].kind, c.barKind);
    EXPECT_FLOAT_EQ(painter.calls[0].fill, c.barFill);
    // The partly filled sprite keeps its full rect and the fraction travels separately, so the
    // painter does the cutting.
    EXPECT_EQ(painter.calls[0].rect, (Rect{100, 200, 400, 40}));
    EXPECT_EQ(painter.calls[1].kind, "rect");
    // At a fill of 0.4 the width is 400 * 0.4 = 160, measured from an unchanged left edge.
    EXPECT_EQ(painter.calls[1].rect, (Rect{100, 300, c.plainWidth, 40}));
    EXPECT_EQ(painter.calls[1].color, Color::Hex(0x336699));
  }
}

// Screen scale and object scale both multiply the font size and the rect, so halving either one
// gives the same 30 px text in a 200 x 50 box.
TEST_F(DrawInterfaceTest, TextScalesWithScreenAndObjectScale) {
  auto& canvas = ui_test::MakeCanvas(world, "canvas");
  auto& label = ui_test::MakeBox(canvas, "label", {0, 0, 400, 100});
  Text& text = label.AddComponent<Text>();
  text.text = "Level 8";
  text.fontSize = 60;
  text.bold = true;
  text.alignment = engine::TextAlign::Left;
  ui_test::MakeBox(canvas, "empty", {0, 0, 10, 10}).AddComponent<Text>();  // no string: nothing drawn

  // 540 of 1080 reference pixels is a scale of 0.5, which turns size 60 into 30.
  DrawnAlphas({540, 960});
  ASSERT_EQ(painter.calls.size(), 1u);
  EXPECT_EQ(painter.calls[0].text, "Level 8");
  EXPECT_FLOAT_EQ(painter.calls[0].textSize, 30);
  EXPECT_EQ(painter.calls[0].rect, (Rect{0, 0, 200, 50}));

  label.SetLocalScale({0.5f, 0.5f, 1});
  DrawnAlphas({1080, 1920});
  ASSERT_EQ(painter.calls.size(), 1u);
  EXPECT_FLOAT_EQ(painter.calls[0].textSize, 30);
  EXPECT_EQ(painter.calls[0].rect, (Rect{0, 0, 200, 50}));  // around its top-left pivot
}

// The disabled colour needs a button that is enabled but not interactable. In the last step
// interactable is still false, so the white result shows that switching the component off takes
// precedence over it.
TEST_F(DrawInterfaceTest, ButtonTintsItsGraphic) {
  auto& canvas = ui_test::MakeCanvas(world, "canvas");
  engine::Button& button = ui_test::MakeButton(canvas, "button", {0, 0, 100, 100});
  DrawnAlphas();
  ASSERT_EQ(painter.calls.size(), 1u);
  EXPECT_EQ(painter.calls[0].color, Color::White());

  button.interactable = false;
  DrawnAlphas();
  EXPECT_EQ(painter.calls[0].color, button.disabledColor);

  button.SetEnabled(false);  // click handling off: it keeps its normal look
  DrawnAlphas();
  EXPECT_EQ(painter.calls[0].color, Color::White());
}

// A canvas nested in another one is visited by its sort order and left out of the outer walk. With
// order -1 it precedes "canvas" although it hangs under "box", and it isn't reported again after
// "box".
TEST(InterfaceTree, VisitsActiveElementsWithTheirScreenRects) {
  engine::Runtime rt{{}, nullptr, nullptr};
  auto& canvas = ui_test::MakeCanvas(rt.world(), "canvas");
  auto& box = ui_test::MakeBox(canvas, "box", {10, 20, 30, 40});
  auto& nested = ui_test::MakeCanvas(rt.world(), "nested", -1);
  nested.SetParent(&box, false);  // its own tree, drawn in its own order
  std::vector<std::string> seen;
  engine::VisitInterface(rt.world(), {1080, 1920},
                         [&](const engine::UIElement& e) { seen.push_back(e.object->name()); });
  EXPECT_EQ(seen, (std::vector<std::string>{"nested", "canvas", "box"}));
}

}  // namespace

namespace {

// A line holds 200 / 10 = 20 characters. "one two three four" has 18, and adding " five" would
// make 23, so the break falls before "five".
TEST_F(DrawInterfaceTest, WrappedTextBreaksAtSpacesIntoLinesThatFit) {
  auto& canvas = ui_test::MakeCanvas(world, "canvas");
  auto& box = ui_test::MakeBox(canvas, "message", {0, 0, 200, 400});
  Text& text = box.AddComponent<Text>();
  text.fontSize = 20;  // the fake painter measures 10 px a character
  text.text = "one two three four";
  DrawnAlphas();
  ASSERT_EQ(painter.calls.size(), 1u);  // fits: one line, wrapped or not
  text.text = "one two three four five six seven";
  text.wrap = true;
  DrawnAlphas();
  std::vector<std::string> lines;
  for (const auto& c : painter.calls) {
    lines.push_back(c.text);
    EXPECT_LE(c.text.size() * 10, 200u) << c.text;
  }
  // The space at the break belongs to neither line.
  EXPECT_EQ(lines, (std::vector<std::string>{"one two three four", "five six seven"}));
  // Lines run downwards, so the first has the smaller y.
  EXPECT_LT(painter.calls[0].rect.y, painter.calls[1].rect.y);
}

}  // namespace
