#pragma once
// Text drawn by the browser: a line is drawn white with fillText on an
// off-screen canvas in the page's DejaVu Sans subsets (loaded before the
// first frame) and copied onto a page of the painter's atlas
// (ImagePages::WriteLine), tinted when drawn, as the window build keeps its
// text lines. The painter caches what is copied; measures are cached here.
#include <string>

#include "engine/core/math.h"
#include "engine/sdl/lru_cache.h"

namespace engine {

class CanvasText {
 public:
  // Draws the line on the canvas and answers its size in pixels (0 x 0 for
  // empty text); the painter then copies it into a placed image of that size.
  Vec2 Draw(const std::string& utf8, float size, bool bold);
  // Width of the line and the font's line height, in pixels.
  Vec2 Measure(const std::string& utf8, float size, bool bold);
  // The pixel size and face of a line, as text: the caches' key, written
  // into `key` (kept by the caller, so a look-up makes no new string).
  static void Key(const std::string& utf8, float size, bool bold, std::string& key);

 private:
  LruCache<std::string, Vec2> sizes_{512};
  std::string key_;
};

}  // namespace engine
