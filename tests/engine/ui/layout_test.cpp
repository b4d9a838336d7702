// Interface layout: anchors, pivots, stretching and scale, on screens of
// other sizes and shapes than the 1080 x 1920 reference.
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tree.h"
#include "expect_rect.h"
#include "ui_scene.h"

namespace {

using engine::Rect;
using engine::UIRect;
using engine::Vec2;

using ui_test::ExpectRect;

// The scale is the smaller of width / 1080 and height / 1920, and the leftover space is split
// evenly. For 540 x 1200 that is min(0.5, 0.625) = 0.5: the area is 540 x 960, which leaves 240 /
// 2 = 120 above it.
struct Screen {
  const char* name;
  Vec2 size;
  float scale;
  Vec2 origin;  // where the reference area's top-left lands
};
// A taller phone letterboxes top and bottom, a wider one left and right.
const Screen kScreens[] = {
    {"reference", {1080, 1920}, 1, {0, 0}},
    {"tall, half size", {540, 1200}, 0.5f, {0, 120}},
    {"wide", {1440, 1920}, 1, {180, 0}},
};

class Layout : public ::testing::Test {
 protected:
  engine::Runtime rt{{}, nullptr, nullptr};
  engine::GameObject& canvas = ui_test::MakeCanvas(rt.world(), "canvas");

  // A new rect is 100 x 100 with its anchors and pivot in the middle of the parent. The tests
  // below rely on these defaults wherever they leave a field unset.
  UIRect& Add(engine::GameObject& parent, const char* name) {
    return rt.world().CreateObject(name, &parent).AddComponent<UIRect>();
  }
};

// Positions are worked out once in reference pixels, with y growing downwards, and then mapped to
// each screen.
TEST_F(Layout, AnchorsPivotsAndStretchOnSeveralScreens) {
  UIRect& centred = Add(canvas, "centred");
  centred.sizeDelta = {200, 100};

  UIRect& margins = Add(canvas, "margins");
  margins.StretchToParent();
  // On stretched axes sizeDelta is added to the parent's size, so negative values are margins:
  // 1080 - 100 = 980 and 1920 - 200 = 1720, centred at (50, 100).
  margins.sizeDelta = {-100, -200};

  UIRect& topLeft = Add(canvas, "topLeft");
  topLeft.anchorMin = topLeft.anchorMax = topLeft.pivot = {0, 0};
  topLeft.anchoredPosition = {20, 30};
  topLeft.sizeDelta = {300, 80};

  UIRect& bottomRight = Add(canvas, "bottomRight");
  bottomRight.anchorMin = bottomRight.anchorMax = bottomRight.pivot = {1, 1};
  // The pivot is the box's own bottom-right corner, which lands on (1070, 1910). The default 100 x
  // 100 size puts its top-left at (970, 1810).
  bottomRight.anchoredPosition = {-10, -10};

  UIRect& topBar = Add(canvas, "topBar");
  topBar.anchorMin = {0, 0};
  // The anchors differ in x only, so the width follows the parent while the height is sizeDelta
  // alone.
  topBar.anchorMax = {1, 0};
  topBar.pivot = {0.5f, 0};
  topBar.sizeDelta = {0, 150};

  UIRect& inMargins = Add(margins.gameObject(), "inMargins");  // centred in its stretched parent

  const struct {
    UIRect* rect;
    Rect reference;
  } cases[] = {
      {&centred, {440, 910, 200, 100}},      {&margins, {50, 100, 980, 1720}}, {&topLeft, {20, 30, 300, 80}},
      {&bottomRight, {970, 1810, 100, 100}}, {&topBar, {0, 0, 1080, 150}},     {&inMargins, {490, 910, 100, 100}},
  };
  for (const Screen& s : kScreens) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(s.name) + " " + c.rect->gameObject().name());
      const Rect r = c.reference;
      // On the tall screen "topLeft" becomes (0 + 20 * 0.5, 120 + 30 * 0.5) with size 150 x 40.
      ExpectRect(c.rect->ScreenRect(s.size),
                 {s.origin.x + r.x * s.scale, s.origin.y + r.y * s.scale, r.w * s.scale, r.h * s.scale});
    }
  }
}

// A panel covers the letterbox bands too, and a child stretched inside it inherits that larger
// area. A rect stretched to the canvas itself stays within the fitted area, which is (0, 120, 540,
// 960) on the tall screen.
TEST_F(Layout, ScreenStretchCoversTheWholeScreenBeyondTheReferenceArea) {
  engine::Panel& backdrop = engine::Panel::Create(canvas, "backdrop");
  UIRect& inside = Add(backdrop.gameObject(), "inside");
  inside.StretchToParent();
  UIRect& framed = Add(canvas, "framed");
  framed.StretchToParent();
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    ExpectRect(backdrop.gameObject().GetComponent<UIRect>()->ScreenRect(s.size), {0, 0, s.size.x, s.size.y});
    ExpectRect(inside.ScreenRect(s.size), {0, 0, s.size.x, s.size.y});
    ExpectRect(framed.ScreenRect(s.size), {s.origin.x, s.origin.y, 1080 * s.scale, 1920 * s.scale});
  }
  EXPECT_TRUE(backdrop.blocksTouches);
}

// The scale is still that of the fitted area, but the canvas grows to fill the screen, so edge
// anchors reach the real edges. On the tall screen the bottom-right box ends 10 * 0.5 = 5 pixels
// from the corner, at 540 - 5 - 50 = 485 and 1200 - 5 - 50 = 1145.
TEST_F(Layout, AnExpandingCanvasSpansTheScreenAtTheReferenceScale) {
  canvas.GetComponent<engine::Canvas>()->scaling = engine::CanvasScaling::Expand;
  UIRect& topBar = Add(canvas, "topBar");  // the width of the canvas, on its top edge
  topBar.anchorMin = {0, 0};
  topBar.anchorMax = {1, 0};
  topBar.pivot = {0.5f, 0};
  topBar.sizeDelta = {0, 150};
  UIRect& bottomRight = Add(canvas, "bottomRight");
  bottomRight.anchorMin = bottomRight.anchorMax = bottomRight.pivot = {1, 1};
  bottomRight.anchoredPosition = {-10, -10};
  UIRect& centred = Add(canvas, "centred");
  centred.sizeDelta = {200, 100};

  // Reference pixels scale as the fitted area's do; edges are the screen's.
  struct Case {
    const char* name;
    Vec2 screen;
    Rect topBar, bottomRight, centred;
  };
  // In landscape the height decides: 720 / 1920 = 0.375. The bar is 150 * 0.375 = 56.25 high but
  // still 1280 wide, and the centred box starts at 640 - 37.5 = 602.5.
  const Case cases[] = {
      {"reference", {1080, 1920}, {0, 0, 1080, 150}, {970, 1810, 100, 100}, {440, 910, 200, 100}},
      {"tall, half size", {540, 1200}, {0, 0, 540, 75}, {485, 1145, 50, 50}, {220, 575, 100, 50}},
      {"wide", {1440, 1920}, {0, 0, 1440, 150}, {1330, 1810, 100, 100}, {620, 910, 200, 100}},
      {"landscape", {1280, 720}, {0, 0, 1280, 56.25f}, {1238.75f, 678.75f, 37.5f, 37.5f}, {602.5f, 341.25f, 75, 37.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRect(topBar.ScreenRect(c.screen), c.topBar);
    ExpectRect(bottomRight.ScreenRect(c.screen), c.bottomRight);
    ExpectRect(centred.ScreenRect(c.screen), c.centred);
  }
}

// Drawing and hit testing have to agree with ScreenRect about where an expanding canvas puts
// things, otherwise a button would be touched somewhere other than where it is seen.
TEST_F(Layout, DrawingAndTouchesFollowAnExpandingCanvas) {
  canvas.GetComponent<engine::Canvas>()->scaling = engine::CanvasScaling::Expand;
  UIRect& bottomRight = Add(canvas, "bottomRight");
  bottomRight.anchorMin = bottomRight.anchorMax = bottomRight.pivot = {1, 1};
  bottomRight.anchoredPosition = {-10, -10};
  bottomRight.gameObject().AddComponent<engine::Image>().blocksTouches = true;
  const Vec2 tall{540, 1200};  // letterboxed, the box would end 120 pixels above the bottom
  engine::Rect drawn{};
  engine::VisitInterface(rt.world(), tall, [&](const engine::UIElement& e) {
    if (e.object == &bottomRight.gameObject()) drawn = e.screen;
  });
  ExpectRect(drawn, {485, 1145, 50, 50});
  EXPECT_EQ(engine::InterfaceHitTest(rt.world(), {530, 1190}, tall), &bottomRight.gameObject());
  // In a letterboxed canvas the box would span y 1025 to 1075, so a hit here would mean that
  // touches still use the fitted area.
  EXPECT_EQ(engine::InterfaceHitTest(rt.world(), {530, 1070}, tall), nullptr);
}

// Scaling shrinks the box towards its pivot, so the bottom centre stays at (540, 960) and the
// half-size box starts at (490, 910).
TEST_F(Layout, ObjectScaleActsAroundThePivotAndCarriesToChildren) {
  UIRect& button = Add(canvas, "button");
  button.sizeDelta = {200, 100};
  button.pivot = {0.5f, 1};  // bottom centre: (540, 960)
  button.gameObject().SetLocalScale({0.5f, 0.5f, 1});
  UIRect& label = Add(button.gameObject(), "label");
  label.StretchToParent();
  label.sizeDelta = {-20, 0};

  // Unscaled the button spans (440, 860)-(640, 960).
  ExpectRect(button.ScreenRect({1080, 1920}), {490, 910, 100, 50});
  // The label is 200 - 20 = 180 wide before scaling and 90 after, centred in the button from x =
  // 495.
  ExpectRect(label.ScreenRect({1080, 1920}), {495, 910, 90, 50});
  // Both scales combine: 495 * 0.5 = 247.5 across, and 120 + 910 * 0.5 = 575 down with the
  // letterbox offset.
  ExpectRect(label.ScreenRect({540, 1200}), {247.5f, 575, 45, 25});

  button.gameObject().SetLocalScale({0, 0, 1});
  // At scale zero the child collapses onto the parent's pivot and still gives a usable rect with
  // no size.
  ExpectRect(label.ScreenRect({1080, 1920}), {540, 960, 0, 0});
}

}  // namespace
