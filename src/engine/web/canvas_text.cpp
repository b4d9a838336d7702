#include "engine/web/canvas_text.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The canvas stays in the page's memory (read often): copying a line onto a
// page is then a plain copy, not a wait for the GPU to read it back.
// The line height is the font's ascent plus descent, as the window build's
// font library gives it, so layouts measure alike.
// clang-format off
EM_JS(void, bf_text_measure, (const char* text, int pixels, int bold, float* out), {
  var g = Module.bfText || (Module.bfText = document.createElement("canvas").getContext("2d", {"willReadFrequently": true}));
  g.font = (bold ? "bold " : "") + pixels + "px BlockfuzeSans, sans-serif";
  var m = g.measureText(UTF8ToString(text));
  var ascent = m["fontBoundingBoxAscent"] || pixels * 0.928;
  var descent = m["fontBoundingBoxDescent"] || pixels * 0.236;
  HEAPF32[out >> 2] = m.width;
  HEAPF32[(out >> 2) + 1] = ascent + descent;
});
// clang-format on

// Draws the line one pixel (the atlas's rim) in from the canvas's edges, so
// the rim of its image stays clear, and answers its size without them.
// clang-format off
EM_JS(void, bf_text_draw, (const char* text, int pixels, int bold, int* size), {
  var g = Module.bfText || (Module.bfText = document.createElement("canvas").getContext("2d", {"willReadFrequently": true}));
  var c = g.canvas;
  var font = (bold ? "bold " : "") + pixels + "px BlockfuzeSans, sans-serif";
  var s = UTF8ToString(text);
  g.font = font;
  var m = g.measureText(s);
  var ascent = m["fontBoundingBoxAscent"] || pixels * 0.928;
  var descent = m["fontBoundingBoxDescent"] || pixels * 0.236;
  var w = Math.max(1, Math.ceil(m.width)), h = Math.max(1, Math.ceil(ascent + descent));
  c.width = w + 2;
  c.height = h + 2;
  g.font = font;  // resizing the canvas resets its state
  g.fillStyle = "#fff";
  g.textBaseline = "alphabetic";
  g.fillText(s, 1, 1 + ascent);
  HEAP32[size >> 2] = w;
  HEAP32[(size >> 2) + 1] = h;
});
// clang-format on

int PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 512); }

}  // namespace

void CanvasText::Key(const std::string& utf8, float size, bool bold, std::string& key) {
  const int pixels = PixelSize(size);
  key.clear();
  // Three digits at most (see PixelSize), then the face.
  if (pixels >= 100) key += static_cast<char>('0' + pixels / 100);
  if (pixels >= 10) key += static_cast<char>('0' + pixels / 10 % 10);
  key += static_cast<char>('0' + pixels % 10);
  key += bold ? "b/" : "r/";
  key += utf8;
}

Vec2 CanvasText::Draw(const std::string& utf8, float size, bool bold) {
  if (utf8.empty()) return {0, 0};
  int wh[2] = {0, 0};
  bf_text_draw(utf8.c_str(), PixelSize(size), bold ? 1 : 0, wh);
  return {static_cast<float>(wh[0]), static_cast<float>(wh[1])};
}

Vec2 CanvasText::Measure(const std::string& utf8, float size, bool bold) {
  Key(utf8, size, bold, key_);
  if (auto* hit = sizes_.Find(key_)) return *hit;
  float out[2] = {0, 0};
  bf_text_measure(utf8.c_str(), PixelSize(size), bold ? 1 : 0, out);
  // Whole pixels, as the window build's font library measures.
  return sizes_.Put(key_, {std::ceil(out[0]), std::ceil(out[1])});
}

}  // namespace engine
