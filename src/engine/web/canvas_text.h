#pragma once
// Text drawn by the browser: each line is drawn white with fillText on an
// off-screen canvas in the page's DejaVu Sans subsets (loaded before the
// first frame) and kept as a texture per (string, pixel size, bold), tinted
// when drawn, as the window build keeps its text lines. The cache is bounded.
#include <string>

#include "engine/core/math.h"
#include "engine/sdl/lru_cache.h"
#include "engine/web/gl_texture.h"

namespace engine {

class CanvasText {
 public:
  // nullptr for empty text.
  const GlTexture* Get(const std::string& utf8, float size, bool bold);
  // Width of the line and the font's line height, in pixels.
  Vec2 Measure(const std::string& utf8, float size, bool bold);

 private:
  LruCache<std::string, GlTexture> lines_{256};
  LruCache<std::string, Vec2> sizes_{512};
};

}  // namespace engine
