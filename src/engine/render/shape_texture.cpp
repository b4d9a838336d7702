#include "engine/render/shape_texture.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

// The smallest power of two at least `pixels`, within [lo, hi].
int Tier(float pixels, int lo, int hi) {
  int t = lo;
  while (t < hi && static_cast<float>(t) < pixels) t *= 2;
  return t;
}

}  // namespace

std::size_t ShapeTextureKeyHash::operator()(const ShapeTextureKey& key) const {
  std::size_t h = 0;
  for (int v : {key.shape, key.radius, key.thickness, key.width, key.height}) h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

ShapeTextureKey ShapeTextureFor(const Sprite& sprite, Vec2 drawnSize) {
  int w = 0, h = 0;
  if (sprite.shape == SpriteShape::RoundedRect) {
    // Corners must stay round when the rect is long: keep its aspect, in
    // eighths, and pick the tier by its shorter side.
    const float longer = std::max(drawnSize.x, drawnSize.y),
                shorter = std::max(1.f, std::min(drawnSize.x, drawnSize.y));
    const float aspect = std::clamp(std::round(longer / shorter * 8.f) / 8.f, 1.f, 16.f);
    int side = Tier(shorter, 16, 256);
    while (side > 16 && static_cast<float>(side) * aspect > 2048) side /= 2;
    const int along = static_cast<int>(std::lround(static_cast<float>(side) * aspect));
    const bool wide = drawnSize.x >= drawnSize.y;
    w = wide ? along : side;
    h = wide ? side : along;
  } else {
    w = h = Tier(std::max(drawnSize.x, drawnSize.y), 32, 512);
  }
  return {static_cast<int>(sprite.shape), static_cast<int>(std::lround(sprite.radius * 1000)),
          static_cast<int>(std::lround(sprite.thickness * 1000)), w, h};
}

}  // namespace engine
