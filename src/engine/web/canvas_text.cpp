#include "engine/web/canvas_text.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The line height is the font's ascent plus descent, as the window build's
// font library gives it, so layouts measure alike.
// clang-format off
EM_JS(void, bf_text_measure, (const char* text, int pixels, int bold, float* out), {
  var c = Module.bfTextCanvas || (Module.bfTextCanvas = document.createElement("canvas"));
  var g = c.getContext("2d");
  g.font = (bold ? "bold " : "") + pixels + "px BlockfuzeSans, sans-serif";
  var m = g.measureText(UTF8ToString(text));
  var ascent = m.fontBoundingBoxAscent || pixels * 0.928;
  var descent = m.fontBoundingBoxDescent || pixels * 0.236;
  HEAPF32[out >> 2] = m.width;
  HEAPF32[(out >> 2) + 1] = ascent + descent;
});
// clang-format on

// Draws the line and makes a texture of it in the GL library's table, so
// the painter binds it by id like any other. Answers the id (0: none).
// clang-format off
EM_JS(int, bf_text_texture, (const char* text, int pixels, int bold, int* size), {
  var c = Module.bfTextCanvas || (Module.bfTextCanvas = document.createElement("canvas"));
  var g = c.getContext("2d");
  var font = (bold ? "bold " : "") + pixels + "px BlockfuzeSans, sans-serif";
  var s = UTF8ToString(text);
  g.font = font;
  var m = g.measureText(s);
  var ascent = m.fontBoundingBoxAscent || pixels * 0.928;
  var descent = m.fontBoundingBoxDescent || pixels * 0.236;
  var w = Math.max(1, Math.ceil(m.width)), h = Math.max(1, Math.ceil(ascent + descent));
  c.width = w;
  c.height = h;
  g.font = font;  // resizing the canvas resets its state
  g.fillStyle = "#fff";
  g.textBaseline = "alphabetic";
  g.fillText(s, 0, ascent);
  var t = GLctx.createTexture();
  var id = GL.getNewId(GL.textures);
  t.name = id;
  GL.textures[id] = t;
  GLctx.bindTexture(GLctx.TEXTURE_2D, t);
  GLctx.texParameteri(GLctx.TEXTURE_2D, GLctx.TEXTURE_MIN_FILTER, GLctx.LINEAR);
  GLctx.texParameteri(GLctx.TEXTURE_2D, GLctx.TEXTURE_MAG_FILTER, GLctx.LINEAR);
  GLctx.texParameteri(GLctx.TEXTURE_2D, GLctx.TEXTURE_WRAP_S, GLctx.CLAMP_TO_EDGE);
  GLctx.texParameteri(GLctx.TEXTURE_2D, GLctx.TEXTURE_WRAP_T, GLctx.CLAMP_TO_EDGE);
  GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, c);
  HEAP32[size >> 2] = w;
  HEAP32[(size >> 2) + 1] = h;
  return id;
});
// clang-format on

int PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 512); }

std::string Key(const std::string& utf8, int pixels, bool bold) {
  return std::to_string(pixels) + (bold ? "b/" : "r/") + utf8;
}

}  // namespace

const GlTexture* CanvasText::Get(const std::string& utf8, float size, bool bold) {
  if (utf8.empty()) return nullptr;
  const int pixels = PixelSize(size);
  const std::string key = Key(utf8, pixels, bold);
  if (auto* hit = lines_.Find(key)) return hit;
  int wh[2] = {0, 0};
  const int id = bf_text_texture(utf8.c_str(), pixels, bold ? 1 : 0, wh);
  return &lines_.Put(key, GlTexture(static_cast<unsigned>(id), wh[0], wh[1]));
}

Vec2 CanvasText::Measure(const std::string& utf8, float size, bool bold) {
  const int pixels = PixelSize(size);
  const std::string key = Key(utf8, pixels, bold);
  if (auto* hit = sizes_.Find(key)) return *hit;
  float out[2] = {0, 0};
  bf_text_measure(utf8.c_str(), pixels, bold ? 1 : 0, out);
  // Whole pixels, as the window build's font library measures.
  return sizes_.Put(key, {std::ceil(out[0]), std::ceil(out[1])});
}

}  // namespace engine
