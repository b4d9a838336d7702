#pragma once
// The size of the texture a code-drawn shape is rasterised at, and the key it
// is cached under, for the window's and the page's painters alike. The size
// is a power-of-two tier that suits the drawn size, so edges stay smooth at
// any size while a few textures serve every piece of one size: 32 to 512
// pixels a side by the longer side; a rounded rectangle keeps its aspect (in
// eighths, at most 16) so its corners stay round, with its shorter side 16 to
// 256 pixels and its longer side at most 2048.
#include <cstddef>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

struct ShapeTextureKey {
  int shape, radius, thickness;  // radius and thickness in thousandths
  int width, height;             // the texture's pixels
  bool operator==(const ShapeTextureKey&) const = default;
};

struct ShapeTextureKeyHash {
  std::size_t operator()(const ShapeTextureKey& key) const;
};

// For a shape sprite (not Image or None) drawn at `drawnSize` pixels.
ShapeTextureKey ShapeTextureFor(const Sprite& sprite, Vec2 drawnSize);

}  // namespace engine
