#include "engine/sdl/sprite_textures.h"

#include "engine/core/log.h"
#include "engine/render/shape_raster.h"
#include "engine/render/shape_texture.h"
#include "engine/sdl/png_file.h"
#include "engine/services/app_info.h"

namespace engine {

const CachedTexture* SpriteTextures::Get(const Sprite& sprite, Vec2 drawnSize) {
  const CachedTexture* t = nullptr;
  if (sprite.shape == SpriteShape::Image)
    t = Image(sprite.path);
  else if (sprite.shape != SpriteShape::None)
    t = Shape(sprite, drawnSize);
  return t && t->texture ? t : nullptr;
}

const CachedTexture* SpriteTextures::Shape(const Sprite& sprite, Vec2 drawnSize) {
  const ShapeTextureKey key = ShapeTextureFor(sprite, drawnSize);
  if (auto* hit = shapes_.Find(key)) return hit;
  const auto pixels = RasterizeShape(sprite, key.width, key.height);
  return &shapes_.Put(key, MakeTexture(renderer_, pixels.data(), key.width, key.height));
}

std::string SpriteTextures::FileOf(const std::string& path) const {
  // An absolute path names its file already.
  if (path.empty() || path.front() == '/') return path;
  return JoinPath(assetsFolder_, path);
}

const CachedTexture* SpriteTextures::Image(const std::string& path) {
  // Kept by the file it names, so another assets folder reads its own.
  const std::string file = FileOf(path);
  if (auto* hit = images_.Find(file)) return hit;
  std::string error;
  const auto image = ReadPng(file, &error);
  if (!image) {
    // Remembered as empty so a missing file is reported once, not every frame.
    Log::Warning("cannot read sprite image " + error);
    return &images_.Put(file, CachedTexture{});
  }
  return &images_.Put(file, MakeTexture(renderer_, image->pixels.data(), image->width, image->height));
}

}  // namespace engine
