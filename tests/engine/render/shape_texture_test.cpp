// The texture a code-drawn shape is rasterised at: a power-of-two tier of the
// drawn size within its bounds, a rounded rectangle's aspect kept so its
// corners stay round, and the settings that tell one cached texture from
// another.
#include "engine/render/shape_texture.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

using engine::ShapeTextureFor;
using engine::ShapeTextureKey;
using engine::ShapeTextureKeyHash;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vec2;

// The shapes here other than the rounded rectangle get a square texture: the longer drawn side is
// rounded up to a power of two and held between 32 and 512, so {33, 20} gives 64 by 64. A rounded
// rectangle takes its tier from the shorter side, at most 256, and stretches it by the aspect.
// {300, 200} has a tier of 256 and an aspect of 12 eighths, so 384 by 256. {10000, 300} starts
// from 256 with the aspect held at 16, which would make 4096, so the tier halves to 128 and the
// width is 2048.
TEST(ShapeTexture, TheSizeIsATierOfTheDrawnSize) {
  const struct {
    const char* name;
    SpriteShape shape;
    Vec2 drawn;
    int width, height;
  } cases[] = {
      {"a small disc takes the smallest tier", SpriteShape::Circle, {10, 10}, 32, 32},
      {"a size on a tier keeps it", SpriteShape::Circle, {64, 64}, 64, 64},
      {"the longer side picks the tier", SpriteShape::Star, {33, 20}, 64, 64},
      {"a stretched shape stays square", SpriteShape::Diamond, {20, 300}, 512, 512},
      {"a large disc stops at the largest tier", SpriteShape::Ring, {600, 600}, 512, 512},
      {"nothing drawn takes the smallest tier", SpriteShape::Glow, {0, 0}, 32, 32},
      {"a square rounded rect", SpriteShape::RoundedRect, {100, 100}, 128, 128},
      {"a wide one keeps its aspect", SpriteShape::RoundedRect, {200, 50}, 256, 64},
      {"a tall one too", SpriteShape::RoundedRect, {50, 200}, 64, 256},
      {"an aspect in eighths", SpriteShape::RoundedRect, {300, 200}, 384, 256},
      {"the shorter side stops at 256", SpriteShape::RoundedRect, {1000, 1000}, 256, 256},
      {"the aspect stops at 16, the longer side at 2048", SpriteShape::RoundedRect, {10000, 100}, 2048, 128},
      {"a longer side past 2048 halves the tier", SpriteShape::RoundedRect, {10000, 300}, 2048, 128},
      {"an empty one takes the smallest tier", SpriteShape::RoundedRect, {0, 0}, 16, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ShapeTextureKey key = ShapeTextureFor(Sprite::Of(c.shape), c.drawn);
    EXPECT_EQ(key.width, c.width);
    EXPECT_EQ(key.height, c.height);
    EXPECT_EQ(key.shape, static_cast<int>(c.shape));
  }
}

// The key stores radius and thickness as whole thousandths, so float noise below that step does
// not make a second texture.
TEST(ShapeTexture, SettingsInThousandthsTellTexturesApart) {
  Sprite ring = Sprite::Of(SpriteShape::Ring);
  ring.thickness = 0.25f;
  ring.radius = 0.1f;
  const ShapeTextureKey key = ShapeTextureFor(ring, {40, 40});
  EXPECT_EQ(key.thickness, 250);
  EXPECT_EQ(key.radius, 100);

  Sprite thinner = ring;
  thinner.thickness = 0.2f;
  Sprite nearlyTheSame = ring;
  nearlyTheSame.thickness = 0.2500001f;  // the same in thousandths
  // 0.2 becomes 200 against 250, which is enough for a separate texture at the same size.
  EXPECT_NE(ShapeTextureFor(thinner, {40, 40}), key);
  EXPECT_EQ(ShapeTextureFor(nearlyTheSame, {40, 40}), key);
  EXPECT_EQ(ShapeTextureFor(ring, {60, 60}), ShapeTextureFor(ring, {64, 64})) << "one tier, one texture";

  // Four keys go in and three stay: the nearly equal thickness repeats the first key, while 200
  // thousandths and the 128 tier for {100, 100} each make a new one. This also needs equal keys to
  // hash alike.
  const std::unordered_set<ShapeTextureKey, ShapeTextureKeyHash> keys = {key, ShapeTextureFor(thinner, {40, 40}),
                                                                         ShapeTextureFor(ring, {100, 100}),
                                                                         ShapeTextureFor(nearlyTheSame, {40, 40})};
  EXPECT_EQ(keys.size(), 3u);
}

}  // namespace
