#pragma once
// Textures of sprites for one renderer: code-drawn shapes rasterised white at
// a resolution tier that suits the drawn size (so edges stay smooth at any
// size), and PNG images loaded once from the assets folder it is handed. Tinting is left to
// the texture's colour and alpha modulation.
#include <string>

#include "engine/core/math.h"
#include "engine/render/shape_texture.h"
#include "engine/render/sprite.h"
#include "engine/sdl/lru_cache.h"
#include "engine/sdl/sdl_texture.h"

struct SDL_Renderer;

namespace engine {

class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The texture for drawing `sprite` at `drawnSize` pixels; nullptr for a
  // sprite that draws nothing (None, or an image that cannot be read).
  const CachedTexture* Get(const Sprite& sprite, Vec2 drawnSize);
  // Where an image's relative path is read from; none: the working folder.
  void SetAssetsFolder(std::string folder) { assetsFolder_ = std::move(folder); }

 private:
  std::string FileOf(const std::string& path) const;
  const CachedTexture* Shape(const Sprite& sprite, Vec2 drawnSize);
  const CachedTexture* Image(const std::string& path);

  SDL_Renderer* renderer_;
  std::string assetsFolder_;
  LruCache<ShapeTextureKey, CachedTexture, ShapeTextureKeyHash> shapes_{256};
  LruCache<std::string, CachedTexture> images_{128};
};

}  // namespace engine
