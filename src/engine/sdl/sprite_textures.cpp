#include "engine/sdl/sprite_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/shape_raster.h"
#include "engine/resources/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/sdl/png_file.h"

namespace engine {
namespace {

// The smallest power of two at least `pixels`, within [lo, hi].
int Tier(float pixels, int lo, int hi) {
  int t = lo;
  while (t < hi && static_cast<float>(t) < pixels) t *= 2;
  return t;
}

std::string ResolveAssetPath(const std::string& path) {
  // An absolute path names its file already.
  if (path.empty() || path.front() == '/' || !Runtime::HasCurrent()) return path;
  return Runtime::Current().resources().PathOf(path);
}

}  // namespace

std::size_t SpriteTextures::ShapeKeyHash::operator()(const ShapeKey& k) const {
  std::size_t h = 0;
  for (int v : {k.shape, k.radius, k.thickness, k.width, k.height}) h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

const CachedTexture* SpriteTextures::Get(const Sprite& sprite, Vec2 drawnSize) {
  const CachedTexture* t = nullptr;
  if (sprite.shape == SpriteShape::Image)
    t = Image(sprite.path);
  else if (sprite.shape != SpriteShape::None)
    t = Shape(sprite, drawnSize);
  return t && t->texture ? t : nullptr;
}

const CachedTexture* SpriteTextures::Shape(const Sprite& sprite, Vec2 drawnSize) {
  int w = 0, h = 0;
  if (sprite.shape == SpriteShape::RoundedRect) {
    // Corners must stay round when the rect is long: keep its aspect, in
    // eighths, and pick the tier by its shorter side.
    const float longer = std::max(drawnSize.x, drawnSize.y),
                shorter = std::max(1.f, std::min(drawnSize.x, drawnSize.y));
    const float aspect = std::clamp(std::round(longer / shorter * 8.f) / 8.f, 1.f, 16.f);
    int side = Tier(shorter, 16, 256);
    while (side > 16 && side * aspect > 2048) side /= 2;
    const int along = static_cast<int>(std::lround(static_cast<float>(side) * aspect));
    const bool wide = drawnSize.x >= drawnSize.y;
    w = wide ? along : side;
    h = wide ? side : along;
  } else {
    w = h = Tier(std::max(drawnSize.x, drawnSize.y), 32, 512);
  }
  const ShapeKey key{static_cast<int>(sprite.shape), static_cast<int>(std::lround(sprite.radius * 1000)),
                     static_cast<int>(std::lround(sprite.thickness * 1000)), w, h};
  if (auto* hit = shapes_.Find(key)) return hit;
  const auto pixels = RasterizeShape(sprite, w, h);
  return &shapes_.Put(key, MakeTexture(renderer_, pixels.data(), w, h));
}

const CachedTexture* SpriteTextures::Image(const std::string& path) {
  if (auto* hit = images_.Find(path)) return hit;
  std::string error;
  const auto image = ReadPng(ResolveAssetPath(path), &error);
  if (!image) {
    // Remembered as empty so a missing file is reported once, not every frame.
    Log::Warning("cannot read sprite image " + error);
    return &images_.Put(path, CachedTexture{});
  }
  return &images_.Put(path, MakeTexture(renderer_, image->pixels.data(), image->width, image->height));
}

}  // namespace engine
