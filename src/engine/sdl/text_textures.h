#pragma once
// Text for one renderer through SDL_ttf with the DejaVu fonts: fonts opened
// per (pixel size, bold), line textures rendered white per (string, size,
// bold) and tinted when drawn. Both caches are bounded.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/sdl/lru_cache.h"
#include "engine/sdl/sdl_texture.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextTextures {
 public:
  explicit TextTextures(SDL_Renderer* renderer);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // nullptr for empty text or when no font can be opened.
  const CachedTexture* Get(const std::string& utf8, float size, bool bold);
  // Width of the line and the font's line height, in pixels.
  Vec2 Measure(const std::string& utf8, float size, bool bold);
  // Where the faces the game carries are looked for first (font_files.h).
  void SetAssetsFolder(std::string folder);

 private:
  struct FontCloser {
    void operator()(TTF_Font* font) const;
  };
  using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
  TTF_Font* Font(int pixels, bool bold);

  SDL_Renderer* renderer_;
  std::string assetsFolder_;
  bool ready_ = false;
  bool reportedMissingFont_ = false;
  LruCache<std::string, FontPtr> fonts_{16};
  LruCache<std::string, CachedTexture> lines_{256};
};

}  // namespace engine
