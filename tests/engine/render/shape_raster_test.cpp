// Code-drawn sprite shapes: where each one is solid, where it is empty, and
// that its edges are anti-aliased.
#include "engine/render/shape_raster.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Sprite;
using engine::SpriteShape;

struct Probe {
  float x, y;  // fractions of the width and height
  bool solid;
};

int AlphaAt(const std::vector<std::uint8_t>& px, int w, int h, float fx, float fy) {
  const int x = std::min(w - 1, static_cast<int>(fx * static_cast<float>(w)));
  const int y = std::min(h - 1, static_cast<int>(fy * static_cast<float>(h)));
  return px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4 + 3];
}

TEST(ShapeRaster, EachShapeCoversWhereItShould) {
  struct Case {
    const char* name;
    Sprite sprite;
    std::vector<Probe> probes;
  };
  Sprite ring = Sprite::Of(SpriteShape::Ring);
  ring.thickness = 0.3f;
  Sprite rounded = Sprite::Of(SpriteShape::RoundedRect);
  rounded.radius = 0.25f;
  const std::vector<Case> cases = {
      {"square", Sprite::Of(SpriteShape::Square), {{0.01f, 0.01f, true}, {0.99f, 0.99f, true}, {0.5f, 0.5f, true}}},
      {"circle", Sprite::Of(SpriteShape::Circle), {{0.5f, 0.5f, true}, {0.02f, 0.02f, false}, {0.5f, 0.03f, true}}},
      {"ring", ring, {{0.5f, 0.5f, false}, {0.5f, 0.05f, true}, {0.05f, 0.05f, false}, {0.5f, 0.25f, false}}},
      {"rounded rect", rounded, {{0.01f, 0.01f, false}, {0.5f, 0.02f, true}, {0.02f, 0.5f, true}, {0.2f, 0.2f, true}}},
      {"triangle",
       Sprite::Of(SpriteShape::Triangle),
       {{0.05f, 0.05f, false}, {0.95f, 0.05f, false}, {0.5f, 0.1f, true}, {0.03f, 0.98f, true}, {0.97f, 0.98f, true}}},
      {"diamond",
       Sprite::Of(SpriteShape::Diamond),
       {{0.1f, 0.1f, false}, {0.9f, 0.9f, false}, {0.5f, 0.5f, true}, {0.5f, 0.05f, true}, {0.05f, 0.5f, true}}},
      {"star",
       Sprite::Of(SpriteShape::Star),
       {{0.5f, 0.5f, true}, {0.5f, 0.15f, true}, {0.5f, 0.95f, false}, {0.05f, 0.05f, false}, {0.15f, 0.37f, true}}},
  };
  constexpr int kSize = 128;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto px = engine::RasterizeShape(c.sprite, kSize, kSize);
    ASSERT_EQ(px.size(), static_cast<std::size_t>(kSize * kSize * 4));
    for (const auto& p : c.probes) {
      SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
      EXPECT_EQ(AlphaAt(px, kSize, kSize, p.x, p.y), p.solid ? 255 : 0);
    }
    // White everywhere: the tint comes from the texture's colour modulation.
    for (std::size_t i = 0; i < px.size(); i += 4) ASSERT_EQ(px[i] + px[i + 1] + px[i + 2], 3 * 255);
  }
}

TEST(ShapeRaster, EdgesAreAntiAliased) {
  const auto px = engine::RasterizeShape(Sprite::Of(SpriteShape::Circle), 64, 64);
  int partial = 0;
  for (std::size_t i = 3; i < px.size(); i += 4) partial += px[i] > 0 && px[i] < 255;
  // Roughly one ring of partly covered pixels around the edge (2 pi r ~ 200).
  EXPECT_GT(partial, 100);
  EXPECT_LT(partial, 400);
}

TEST(ShapeRaster, AGlowFadesFromItsCentreToNothingAtItsEdgeWithoutSteps) {
  constexpr int kSize = 128;
  const auto px = engine::RasterizeShape(Sprite::Of(SpriteShape::Glow), kSize, kSize);
  EXPECT_GE(AlphaAt(px, kSize, kSize, 0.5f, 0.5f), 250);
  EXPECT_EQ(AlphaAt(px, kSize, kSize, 0.5f, 0.005f), 0);
  EXPECT_EQ(AlphaAt(px, kSize, kSize, 0.05f, 0.05f), 0);
  // Along a radius it only ever fades, a little at a time.
  int last = 255;
  for (int x = kSize / 2; x < kSize; ++x) {
    const int a = AlphaAt(px, kSize, kSize, (static_cast<float>(x) + 0.5f) / kSize, 0.5f);
    EXPECT_LE(a, last) << x;
    EXPECT_LE(last - a, 12) << "a step at " << x;
    last = a;
  }
}

TEST(ShapeRaster, RoundedCornersStayRoundOnALongRect) {
  Sprite s = Sprite::Of(SpriteShape::RoundedRect);
  s.radius = 0.5f;  // a pill: ends are half circles of the height
  const auto px = engine::RasterizeShape(s, 256, 64);
  EXPECT_EQ(AlphaAt(px, 256, 64, 0.004f, 0.02f), 0);    // corner cut away
  EXPECT_EQ(AlphaAt(px, 256, 64, 0.125f, 0.02f), 255);  // straight edge at one height from the end
  EXPECT_EQ(AlphaAt(px, 256, 64, 0.5f, 0.5f), 255);
}

TEST(ShapeRaster, NothingForImagesNoneOrNoSize) {
  EXPECT_TRUE(engine::RasterizeShape(Sprite::Of(SpriteShape::None), 8, 8).empty());
  EXPECT_TRUE(engine::RasterizeShape(Sprite::Of(SpriteShape::Image), 8, 8).empty());
  EXPECT_TRUE(engine::RasterizeShape(Sprite::Of(SpriteShape::Square), 0, 8).empty());
}

}  // namespace
