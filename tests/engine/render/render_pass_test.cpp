// The render pass: which sprite renderers are drawn, in which order, and
// where they land on screen through the main camera.
#include "engine/runtime/render_pass.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/headless/headless_backend.h"
#include "engine/render/recording_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::SpriteShape;
using engine::Vec2;
using engine::Vec3;
using testing_render::RecordingPainter;

constexpr Vec2 kScreen{400, 800};

// Camera at (2, 3) with half-height 4 on a 400 x 800 screen: 100 px per unit,
// world (2, 3) at the screen centre (200, 400).
class RenderPassTest : public ::testing::Test {
 public:
  RenderPassTest() {
    GameObject& cam = world.CreateObject("Camera");
    cam.SetPosition({2, 3, -10});
    camera = &cam.AddComponent<engine::Camera>();
    camera->orthographicSize = 4;
    camera->background = Color::Hex(0x123456);
  }

  SpriteRenderer& Add(Vec3 at, int order = 0, Color tint = Color::White(), GameObject* parent = nullptr) {
    GameObject& o = world.CreateObject("Sprite", parent);
    o.SetPosition(at);
    return o.AddComponent<SpriteRenderer>(Sprite::Of(SpriteShape::Square), tint, order);
  }

  std::vector<testing_render::PaintCall> Draw() {
    RecordingPainter painter;
    rt.renderPass().Draw(world, painter, kScreen);
    EXPECT_FALSE(painter.calls.empty());
    if (!painter.calls.empty()) {
      EXPECT_EQ(painter.calls.front().op, "clear");
    }
    return painter.Sprites();
  }

  engine::Runtime rt{{}, std::make_unique<engine::HeadlessBackend>(kScreen), nullptr};
  engine::World& world = rt.world();
  engine::Camera* camera = nullptr;
};

// Tints carry the renderer's index so the drawing order can be read back.
Color Tag(int i) { return {static_cast<float>(i) / 10.f, 0, 0, 1}; }
std::vector<int> Tags(const std::vector<testing_render::PaintCall>& calls) {
  std::vector<int> out;
  for (const auto& c : calls) out.push_back(static_cast<int>(std::lround(c.color.r * 10)));
  return out;
}

TEST_F(RenderPassTest, ClearsWithTheMainCameraBackground) {
  RecordingPainter painter;
  rt.renderPass().Draw(world, painter, kScreen);
  ASSERT_FALSE(painter.calls.empty());
  EXPECT_EQ(painter.calls.front().op, "clear");
  EXPECT_EQ(painter.calls.front().color, Color::Hex(0x123456));
}

TEST_F(RenderPassTest, WithoutACameraClearsBlackAndDrawsNoSprites) {
  Add({2, 3});
  camera->gameObject().SetActive(false);
  RecordingPainter painter;
  rt.renderPass().Draw(world, painter, kScreen);
  ASSERT_FALSE(painter.calls.empty());
  EXPECT_EQ(painter.calls.front().color, Color::Black());
  EXPECT_TRUE(painter.Sprites().empty());
}

TEST_F(RenderPassTest, DrawsBySortingOrderThenCreationOrder) {
  const int orders[] = {2, 0, 2, 1, 0, -1};
  std::vector<SpriteRenderer*> r;
  for (int i = 0; i < 6; ++i) r.push_back(&Add({2, 3}, orders[i], Tag(i)));
  EXPECT_EQ(Tags(Draw()), (std::vector<int>{5, 1, 4, 3, 0, 2}));

  // Switching off and on again keeps the place given by creation, and a
  // changed order takes effect at the next frame.
  r[0]->SetEnabled(false);
  EXPECT_EQ(Tags(Draw()), (std::vector<int>{5, 1, 4, 3, 2}));
  r[0]->SetEnabled(true);
  r[3]->sortingOrder = 5;
  EXPECT_EQ(Tags(Draw()), (std::vector<int>{5, 1, 4, 0, 2, 3}));
}

TEST_F(RenderPassTest, SkipsRenderersThatAreNotActiveAndEnabled) {
  struct Case {
    const char* name;
    std::function<void(RenderPassTest&, SpriteRenderer&)> hide;
  };
  const std::vector<Case> cases = {
      {"disabled", [](RenderPassTest&, SpriteRenderer& r) { r.SetEnabled(false); }},
      {"inactive object", [](RenderPassTest&, SpriteRenderer& r) { r.gameObject().SetActive(false); }},
      {"inactive parent",
       [](RenderPassTest& t, SpriteRenderer& r) {
         GameObject& parent = t.world.CreateObject("Parent");
         r.gameObject().SetParent(&parent);
         parent.SetActive(false);
       }},
      {"destroyed object",
       [](RenderPassTest& t, SpriteRenderer& r) {
         t.world.Destroy(&r.gameObject());
         t.world.FlushDestroyed();
       }},
      {"destroyed component",
       [](RenderPassTest& t, SpriteRenderer& r) {
         t.world.Destroy(&r);
         t.world.FlushDestroyed();
       }},
      {"empty sprite", [](RenderPassTest&, SpriteRenderer& r) { r.sprite = Sprite{}; }},
      {"zero scale",
       [](RenderPassTest&, SpriteRenderer& r) {
         r.gameObject().SetLocalScale({0, 1, 1});
       }},
      {"off screen",
       [](RenderPassTest&, SpriteRenderer& r) {
         r.gameObject().SetPosition({40, 3, 0});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& shown = Add({2, 3}, 0, Tag(1));
    SpriteRenderer& hidden = Add({2, 3}, 0, Tag(2));
    const engine::Handle<GameObject> hiddenObject(&hidden.gameObject());
    c.hide(*this, hidden);
    EXPECT_EQ(Tags(Draw()), (std::vector<int>{1}));
    world.DestroyImmediate(&shown.gameObject());
    if (hiddenObject) world.DestroyImmediate(hiddenObject.get());
  }
}

TEST_F(RenderPassTest, ReactivatedObjectIsDrawnAgain) {
  SpriteRenderer& r = Add({2, 3}, 0, Tag(1));
  r.gameObject().SetActive(false);
  EXPECT_TRUE(Draw().empty());
  r.gameObject().SetActive(true);
  EXPECT_EQ(Tags(Draw()), (std::vector<int>{1}));
}

TEST_F(RenderPassTest, MapsWorldSizeAndScaleToAScreenRect) {
  // A parent scaled x2 holds a renderer of 0.5 x 0.25 units at world (3, 1):
  // 1 x 0.5 units, one unit right of and two below the camera.
  GameObject& parent = world.CreateObject("Parent");
  parent.SetLocalScale({2, 2, 1});
  GameObject& child = world.CreateObject("Child", &parent);
  child.SetLocalPosition({1.5f, 0.5f, 0});
  auto& r = child.AddComponent<SpriteRenderer>(Sprite::Of(SpriteShape::Circle));
  r.size = {0.5f, 0.25f};
  const auto drawn = Draw();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].sprite.shape, SpriteShape::Circle);
  EXPECT_FLOAT_EQ(drawn[0].rect.x, 250);
  EXPECT_FLOAT_EQ(drawn[0].rect.y, 575);
  EXPECT_FLOAT_EQ(drawn[0].rect.w, 100);
  EXPECT_FLOAT_EQ(drawn[0].rect.h, 50);
  EXPECT_FLOAT_EQ(drawn[0].rotation, 0);
}

TEST_F(RenderPassTest, TurnsWithTheObjectAndAgainstTheCamera) {
  SpriteRenderer& r = Add({3, 3}, 0, Color::Hex(0x00ff00, 0.5f));
  r.gameObject().SetEulerAngles({0, 0, 30});
  {
    const auto drawn = Draw();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].rotation, 30);
    EXPECT_EQ(drawn[0].color, Color::Hex(0x00ff00, 0.5f));
    EXPECT_NEAR(drawn[0].rect.x + 50, 300, 1e-3);
    EXPECT_NEAR(drawn[0].rect.y + 50, 400, 1e-3);
  }
  // A camera turned a quarter counter-clockwise sees a point to its right
  // below the screen centre, and the sprite turned back by the same angle.
  camera->gameObject().SetEulerAngles({0, 0, 90});
  const auto drawn = Draw();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_FLOAT_EQ(drawn[0].rotation, -60);
  EXPECT_NEAR(drawn[0].rect.x + 50, 200, 1e-3);
  EXPECT_NEAR(drawn[0].rect.y + 50, 500, 1e-3);
}

TEST_F(RenderPassTest, KeepsSpritesThatReachIntoTheScreen) {
  // Centred 0.4 units left of the screen's left edge, 1 unit wide.
  Add({-0.4f, 3}, 0, Tag(1));
  // Centred 0.8 units beyond it: entirely outside even when turned.
  Add({-0.8f, 3}, 0, Tag(2));
  EXPECT_EQ(Tags(Draw()), (std::vector<int>{1}));
}

}  // namespace
