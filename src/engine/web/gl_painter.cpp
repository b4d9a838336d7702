#include "engine/web/gl_painter.h"

#include <GLES2/gl2.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/shape_raster.h"
#include "engine/render/shape_texture.h"

namespace engine {
namespace {

const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_tint;
uniform vec2 u_screen;
varying vec2 v_uv;
varying vec4 v_tint;
void main() {
  // Screen pixels, y down, to clip space.
  gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
  v_uv = a_uv;
  v_tint = a_tint;
})";

const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_tint;
void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_tint; })";

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error(std::string("a shader did not compile: ") + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

unsigned char Channel(float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

constexpr std::size_t kVerticesReserved = 6 * 2048;

}  // namespace

GlPainter::GlPainter() {
  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vs || !fs) return;
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glBindAttribLocation(program, 0, "a_position");
  glBindAttribLocation(program, 1, "a_uv");
  glBindAttribLocation(program, 2, "a_tint");
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log::Error("the sprite shader did not link");
    glDeleteProgram(program);
    return;
  }
  program_ = program;
  glUseProgram(program_);
  screenUniform_ = glGetUniformLocation(program_, "u_screen");
  glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  vertices_.reserve(kVerticesReserved);
  runs_.reserve(64);
}

GlPainter::~GlPainter() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (program_) glDeleteProgram(program_);
}

void GlPainter::BeginFrame(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  glViewport(0, 0, width_, height_);
  glUniform2f(screenUniform_, static_cast<float>(width_), static_cast<float>(height_));
}

void GlPainter::EndFrame() { Flush(); }

double GlPainter::TakeSubmitMs() { return std::exchange(submitMs_, 0); }

void GlPainter::Flush() {
  if (runs_.empty()) return;
  const double start = emscripten_get_now();
  const std::size_t bytes = vertices_.size() * sizeof(Vertex);
  if (bytes > bufferBytes_) {
    // Room for twice as much, so the buffer is rarely made again.
    bufferBytes_ = std::max<std::size_t>(2 * bytes, kVerticesReserved * sizeof(Vertex));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes_), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  for (const Run& run : runs_) {
    if (run.clear) {
      glClearColor(run.color.r, run.color.g, run.color.b, run.color.a);
      glClear(GL_COLOR_BUFFER_BIT);
      continue;
    }
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
  vertices_.clear();
  runs_.clear();
  submitMs_ += emscripten_get_now() - start;
}

void GlPainter::Quad(const AtlasImage& image, const Vec2 (&c)[4], float fill, Color tint) {
  const int first = static_cast<int>(vertices_.size());
  if (runs_.empty() || runs_.back().clear || runs_.back().texture != image.texture) {
    runs_.push_back({image.texture, first, 0, false, {}});
  }
  runs_.back().count += 6;
  const unsigned char r = Channel(tint.r), g = Channel(tint.g), b = Channel(tint.b), a = Channel(tint.a);
  const float u0 = image.u0, u1 = image.u0 + (image.u1 - image.u0) * fill, v0 = image.v0, v1 = image.v1;
  const Vertex tl{c[0].x, c[0].y, u0, v0, r, g, b, a}, tr{c[1].x, c[1].y, u1, v0, r, g, b, a},
      br{c[2].x, c[2].y, u1, v1, r, g, b, a}, bl{c[3].x, c[3].y, u0, v1, r, g, b, a};
  for (const Vertex& v : {tl, tr, br, tl, br, bl}) vertices_.push_back(v);
}

void GlPainter::Clear(Color color) {
  // Whatever came before is covered: only the clear remains.
  vertices_.clear();
  runs_.clear();
  runs_.push_back({0, 0, 0, true, color});
}

bool GlPainter::MakeRoom(Image& image, int width, int height, std::size_t cacheSize, std::size_t cacheCapacity) {
  if (cacheSize >= cacheCapacity) Flush();
  if (width + 2 * GlAtlas::kRim > GlAtlas::kPageSize || height + 2 * GlAtlas::kRim > GlAtlas::kPageSize) {
    image.at = GlAtlas::Alone(width, height, image.own);
    return true;
  }
  auto placed = atlas_.Place(width, height);
  if (!placed) {
    Flush();
    atlas_.Reset();
    shapes_.Clear();
    lines_.Clear();
    placed = atlas_.Place(width, height);
  }
  if (!placed) return false;
  image.at = *placed;
  return true;
}

const GlPainter::Image* GlPainter::ShapeImage(const Sprite& sprite, Vec2 drawnSize) {
  if (sprite.shape == SpriteShape::None) return nullptr;
  if (sprite.shape == SpriteShape::Image) {
    if (!reportedImage_) Log::Warning("image sprites are not drawn in the browser build: " + sprite.path);
    reportedImage_ = true;
    return nullptr;
  }
  const ShapeTextureKey key = ShapeTextureFor(sprite, drawnSize);
  if (auto* hit = shapes_.Find(key)) return hit;
  const int w = key.width, h = key.height;
  const auto pixels = RasterizeShape(sprite, w, h);
  if (pixels.empty()) return nullptr;
  const double start = emscripten_get_now();
  Image image;
  if (!MakeRoom(image, w, h, shapes_.size(), kShapesKept)) return nullptr;
  atlas_.Upload(image.at, pixels.data());
  submitMs_ += emscripten_get_now() - start;
  return &shapes_.Put(key, std::move(image));
}

const GlPainter::Image* GlPainter::TextImage(const std::string& utf8, const TextStyle& style) {
  if (utf8.empty()) return nullptr;
  CanvasText::Key(utf8, style.size, style.bold, lineKey_);
  if (auto* hit = lines_.Find(lineKey_)) return hit;
  const Vec2 size = text_.Draw(utf8, style.size, style.bold);
  const double start = emscripten_get_now();
  Image image;
  if (!MakeRoom(image, static_cast<int>(size.x), static_cast<int>(size.y), lines_.size(), kLinesKept)) return nullptr;
  text_.Copy(image.at);
  submitMs_ += emscripten_get_now() - start;
  // MakeRoom may have started the caches again: the key is still this line's.
  return &lines_.Put(lineKey_, std::move(image));
}

void GlPainter::DrawSprite(const Sprite& sprite, Rect rect, float rotationDegrees, Color tint) {
  if (rect.w <= 0 || rect.h <= 0) return;
  const Color color = Multiply(sprite.color, tint);
  if (Channel(color.a) == 0) return;
  const Image* image = ShapeImage(sprite, {rect.w, rect.h});
  if (!image) return;
  const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2, hw = rect.w / 2, hh = rect.h / 2;
  // Counter-clockwise on screen, with y pointing down.
  const float radians = rotationDegrees * 3.14159265358979f / 180.f;
  const float c = std::cos(radians), s = std::sin(radians);
  auto at = [&](float dx, float dy) { return Vec2{cx + dx * c + dy * s, cy - dx * s + dy * c}; };
  const Vec2 corners[4] = {at(-hw, -hh), at(hw, -hh), at(hw, hh), at(-hw, hh)};
  Quad(image->at, corners, 1, color);
}

void GlPainter::DrawSpriteFilled(const Sprite& sprite, Rect rect, float fill, Color tint) {
  fill = std::clamp(fill, 0.f, 1.f);
  if (rect.w <= 0 || rect.h <= 0 || fill <= 0) return;
  const Color color = Multiply(sprite.color, tint);
  if (Channel(color.a) == 0) return;
  const Image* image = ShapeImage(sprite, {rect.w, rect.h});
  if (!image) return;
  const float right = rect.x + rect.w * fill;
  const Vec2 corners[4] = {{rect.x, rect.y}, {right, rect.y}, {right, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
  Quad(image->at, corners, fill, color);
}

void GlPainter::FillRect(Rect rect, Color color) {
  if (rect.w <= 0 || rect.h <= 0 || Channel(color.a) == 0) return;
  const Vec2 corners[4] = {
      {rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
  Quad(atlas_.White(runs_.empty() ? 0 : runs_.back().texture), corners, 1, color);
}

void GlPainter::DrawText(const std::string& utf8, Rect rect, const TextStyle& style) {
  if (Channel(style.color.a) == 0) return;
  const Image* image = TextImage(utf8, style);
  if (!image) return;
  const float w = static_cast<float>(image->at.width), h = static_cast<float>(image->at.height);
  float x = rect.x;
  if (style.align == TextAlign::Center) x = rect.x + (rect.w - w) * 0.5f;
  if (style.align == TextAlign::Right) x = rect.x + rect.w - w;
  // Whole pixels keep glyphs sharp.
  x = std::round(x);
  const float y = std::round(rect.y + (rect.h - h) * 0.5f);
  const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  Quad(image->at, corners, 1, style.color);
}

Vec2 GlPainter::MeasureText(const std::string& utf8, const TextStyle& style) {
  return text_.Measure(utf8, style.size, style.bold);
}

}  // namespace engine
