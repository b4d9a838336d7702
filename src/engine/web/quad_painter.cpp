/*
 * Turns sprites, text and plain rects into tinted quads and gathers them until EndFrame, or a
 * cache that needs room, has them drawn. A draw call looks its image up in the shape or line
 * cache; on a miss the image is made, given room by MakeRoom and written to its page. Quad then
 * adds six vertices and extends the last run or starts a new one. The cached images and the
 * gathered quads refer to the same pages, so quads must be drawn before those pages are reused.
 */
#include "engine/web/quad_painter.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/shape_raster.h"
#include "engine/render/shape_texture.h"

namespace engine {

// Rounds to the nearest byte: 0.5 gives 127.5 and so 128. The draw calls skip a colour whose alpha
// rounds to 0 here, before making any image for it.
unsigned char QuadPainter::Channel(float v) {
  return static_cast<unsigned char>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// The atlas makes and writes its first page while it is being constructed, so `pages` must already
// be usable when passed in.
QuadPainter::QuadPainter(std::unique_ptr<ImagePages> pages) : pages_(std::move(pages)), atlas_(*pages_) {
  vertices_.reserve(kVerticesReserved);
  runs_.reserve(64);
}

QuadPainter::~QuadPainter() = default;

void QuadPainter::BeginFrame(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Resize(width_, height_);
}

void QuadPainter::EndFrame() { Flush(); }

double QuadPainter::TakeSubmitMs() { return std::exchange(submitMs_, 0); }

// Tests the runs, not the vertices, because a clear is a run with no vertices. Both lists are
// emptied together, since a run's `first` is an index into the vertices.
void QuadPainter::Flush() {
  if (runs_.empty()) return;
  const double start = emscripten_get_now();
  Submit(vertices_, runs_);
  vertices_.clear();
  runs_.clear();
  submitMs_ += emscripten_get_now() - start;
}

// A run continues only while the texture stays the same, which keeps the drawing order. `fill`
// cuts u as well: u from 0.2 to 0.6 with a fill of 0.5 ends at 0.4.
void QuadPainter::Quad(const AtlasImage& image, const Vec2 (&c)[4], float fill, Color tint) {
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

void QuadPainter::Clear(Color color) {
  // Whatever came before is covered: only the clear remains.
  vertices_.clear();
  runs_.clear();
  runs_.push_back({0, 0, 0, true, color});
}

bool QuadPainter::MakeRoom(Image& image, int width, int height, std::size_t cacheSize, std::size_t cacheCapacity) {
  if (cacheSize >= cacheCapacity) Flush();
  if (width + 2 * ImageAtlas::kRim > ImageAtlas::kPageSize || height + 2 * ImageAtlas::kRim > ImageAtlas::kPageSize) {
    image.at = atlas_.Alone(width, height, image.own);
    return image.at.texture != 0;
  }
  auto placed = atlas_.Place(width, height);
  if (!placed) {
    Flush();
    // Shapes and lines lie on the same pages, so both caches must be emptied along with the atlas;
    // an entry left behind would show whatever is placed there next.
    atlas_.Reset();
    shapes_.Clear();
    lines_.Clear();
    placed = atlas_.Place(width, height);
  }
  if (!placed) return false;
  image.at = *placed;
  return true;
}

const QuadPainter::Image* QuadPainter::ShapeImage(const Sprite& sprite, Vec2 drawnSize) {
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

const QuadPainter::Image* QuadPainter::TextImage(const std::string& utf8, const TextStyle& style) {
  if (utf8.empty()) return nullptr;
  CanvasText::Key(utf8, style.size, style.bold, lineKey_);
  if (auto* hit = lines_.Find(lineKey_)) return hit;
  const Vec2 size = text_.Draw(utf8, style.size, style.bold);
  const double start = emscripten_get_now();
  Image image;
  if (!MakeRoom(image, static_cast<int>(size.x), static_cast<int>(size.y), lines_.size(), kLinesKept)) return nullptr;
  // Copies the line text_ drew last, so no other Draw may come between. The canvas's corner goes
  // on the rim's corner, one pixel up and left of the image.
  pages_->WriteLine(image.at.texture, image.at.x - ImageAtlas::kRim, image.at.y - ImageAtlas::kRim);
  submitMs_ += emscripten_get_now() - start;
  // MakeRoom may have started the caches again: the key is still this line's.
  return &lines_.Put(lineKey_, std::move(image));
}

void QuadPainter::DrawSprite(const Sprite& sprite, Rect rect, float rotationDegrees, Color tint) {
  if (rect.w <= 0 || rect.h <= 0) return;
  const Color color = Multiply(sprite.color, tint);
  if (Channel(color.a) == 0) return;
  const Image* image = ShapeImage(sprite, {rect.w, rect.h});
  if (!image) return;
  const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2, hw = rect.w / 2, hh = rect.h / 2;
  // Counter-clockwise on screen, with y pointing down.
  const float radians = rotationDegrees * 3.14159265358979f / 180.f;
  const float c = std::cos(radians), s = std::sin(radians);
  // At 90 degrees c is 0 and s is 1, so the middle of the right edge, (hw, 0), lands at (cx, cy -
  // hw), straight above the centre.
  auto at = [&](float dx, float dy) { return Vec2{cx + dx * c + dy * s, cy - dx * s + dy * c}; };
  const Vec2 corners[4] = {at(-hw, -hh), at(hw, -hh), at(hw, hh), at(-hw, hh)};
  Quad(image->at, corners, 1, color);
}

// Cuts the sprite off at the right instead of squeezing it: the image is made for the full rect,
// and the quad and its u range are shortened by the same share. A rect at x = 10, 200 wide, with a
// fill of 0.25 ends at 60 and shows the image's left quarter.
void QuadPainter::DrawSpriteFilled(const Sprite& sprite, Rect rect, float fill, Color tint) {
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

void QuadPainter::FillRect(Rect rect, Color color) {
  if (rect.w <= 0 || rect.h <= 0 || Channel(color.a) == 0) return;
  const Vec2 corners[4] = {
      {rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
  // Taking the spot from the last run's page lets the rect join that run. After a clear, or an
  // image on a page of its own, the first page's spot serves and a new run starts.
  Quad(atlas_.White(runs_.empty() ? 0 : runs_.back().texture), corners, 1, color);
}

// Text keeps its image's pixel size and is never scaled or cut to the rect, so a line wider than
// the rect sticks out. Centred, a 40-pixel line in a rect at x = 10, 101 wide, starts at 40.5 and
// is rounded to 41.
void QuadPainter::DrawText(const std::string& utf8, Rect rect, const TextStyle& style) {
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

Vec2 QuadPainter::MeasureText(const std::string& utf8, const TextStyle& style) {
  return text_.Measure(utf8, style.size, style.bold);
}

}  // namespace engine
