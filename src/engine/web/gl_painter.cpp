#include "engine/web/gl_painter.h"

#include <GLES2/gl2.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/shape_raster.h"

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

// The smallest power of two at least `pixels`, within [lo, hi].
int Tier(float pixels, int lo, int hi) {
  int t = lo;
  while (t < hi && static_cast<float>(t) < pixels) t *= 2;
  return t;
}

constexpr std::size_t kMaxBatchVertices = 6 * 2048;

}  // namespace

std::size_t GlPainter::ShapeKeyHash::operator()(const ShapeKey& k) const {
  std::size_t h = 0;
  for (int v : {k.shape, k.radius, k.thickness, k.width, k.height}) h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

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
  const unsigned char white[4] = {255, 255, 255, 255};
  white_ = GlTexture::FromPixels(white, 1, 1);
  batch_.reserve(kMaxBatchVertices);
}

GlPainter::~GlPainter() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (program_) glDeleteProgram(program_);
}

void GlPainter::BeginFrame(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  glViewport(0, 0, width_, height_);
  glUseProgram(program_);
  glUniform2f(screenUniform_, static_cast<float>(width_), static_cast<float>(height_));
  boundTexture_ = 0;
}

void GlPainter::EndFrame() { Flush(); }

double GlPainter::TakeSubmitMs() { return std::exchange(submitMs_, 0); }

void GlPainter::Flush() {
  if (batch_.empty()) return;
  const double start = emscripten_get_now();
  glBindTexture(GL_TEXTURE_2D, boundTexture_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  batch_.clear();
  submitMs_ += emscripten_get_now() - start;
}

void GlPainter::Quad(const GlTexture& texture, const Vec2 (&c)[4], float u1, Color tint) {
  if (texture.id() != boundTexture_ || batch_.size() + 6 > kMaxBatchVertices) {
    Flush();
    boundTexture_ = texture.id();
  }
  const unsigned char r = Channel(tint.r), g = Channel(tint.g), b = Channel(tint.b), a = Channel(tint.a);
  const Vertex tl{c[0].x, c[0].y, 0, 0, r, g, b, a}, tr{c[1].x, c[1].y, u1, 0, r, g, b, a},
      br{c[2].x, c[2].y, u1, 1, r, g, b, a}, bl{c[3].x, c[3].y, 0, 1, r, g, b, a};
  batch_.insert(batch_.end(), {tl, tr, br, tl, br, bl});
}

void GlPainter::Clear(Color color) {
  Flush();
  const double start = emscripten_get_now();
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
  submitMs_ += emscripten_get_now() - start;
}

const GlTexture* GlPainter::ShapeTexture(const Sprite& sprite, Vec2 drawnSize) {
  if (sprite.shape == SpriteShape::None) return nullptr;
  if (sprite.shape == SpriteShape::Image) {
    if (!reportedImage_) Log::Warning("image sprites are not drawn in the browser build: " + sprite.path);
    reportedImage_ = true;
    return nullptr;
  }
  int w = 0, h = 0;
  if (sprite.shape == SpriteShape::RoundedRect) {
    // Corners stay round when the rect is long: keep its aspect, in
    // eighths, and pick the tier by its shorter side (as the window build).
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
  const ShapeKey key{static_cast<int>(sprite.shape), static_cast<int>(std::lround(sprite.radius * 1000)),
                     static_cast<int>(std::lround(sprite.thickness * 1000)), w, h};
  if (auto* hit = shapes_.Find(key)) return hit;
  const auto pixels = RasterizeShape(sprite, w, h);
  if (pixels.empty()) return nullptr;
  const double start = emscripten_get_now();
  GlTexture texture = GlTexture::FromPixels(pixels.data(), w, h);
  submitMs_ += emscripten_get_now() - start;
  return &shapes_.Put(key, std::move(texture));
}

void GlPainter::DrawSprite(const Sprite& sprite, Rect rect, float rotationDegrees, Color tint) {
  if (rect.w <= 0 || rect.h <= 0) return;
  const Color color = Multiply(sprite.color, tint);
  if (Channel(color.a) == 0) return;
  const GlTexture* t = ShapeTexture(sprite, {rect.w, rect.h});
  if (!t) return;
  const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2, hw = rect.w / 2, hh = rect.h / 2;
  // Counter-clockwise on screen, with y pointing down.
  const float radians = rotationDegrees * 3.14159265358979f / 180.f;
  const float c = std::cos(radians), s = std::sin(radians);
  auto at = [&](float dx, float dy) { return Vec2{cx + dx * c + dy * s, cy - dx * s + dy * c}; };
  const Vec2 corners[4] = {at(-hw, -hh), at(hw, -hh), at(hw, hh), at(-hw, hh)};
  Quad(*t, corners, 1, color);
}

void GlPainter::DrawSpriteFilled(const Sprite& sprite, Rect rect, float fill, Color tint) {
  fill = std::clamp(fill, 0.f, 1.f);
  if (rect.w <= 0 || rect.h <= 0 || fill <= 0) return;
  const Color color = Multiply(sprite.color, tint);
  if (Channel(color.a) == 0) return;
  const GlTexture* t = ShapeTexture(sprite, {rect.w, rect.h});
  if (!t) return;
  const float right = rect.x + rect.w * fill;
  const Vec2 corners[4] = {{rect.x, rect.y}, {right, rect.y}, {right, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
  Quad(*t, corners, fill, color);
}

void GlPainter::FillRect(Rect rect, Color color) {
  if (rect.w <= 0 || rect.h <= 0 || Channel(color.a) == 0) return;
  const Vec2 corners[4] = {
      {rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
  Quad(white_, corners, 1, color);
}

void GlPainter::DrawText(const std::string& utf8, Rect rect, const TextStyle& style) {
  if (Channel(style.color.a) == 0) return;
  const GlTexture* t = text_.Get(utf8, style.size, style.bold);
  if (!t || !*t) return;
  const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
  float x = rect.x;
  if (style.align == TextAlign::Center) x = rect.x + (rect.w - w) * 0.5f;
  if (style.align == TextAlign::Right) x = rect.x + rect.w - w;
  // Whole pixels keep glyphs sharp.
  x = std::round(x);
  const float y = std::round(rect.y + (rect.h - h) * 0.5f);
  const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  Quad(*t, corners, 1, style.color);
}

Vec2 GlPainter::MeasureText(const std::string& utf8, const TextStyle& style) {
  return text_.Measure(utf8, style.size, style.bold);
}

}  // namespace engine
