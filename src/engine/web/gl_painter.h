#pragma once
// The page's painter over WebGL 1: every draw is a textured quad with a tint
// in each vertex, so sprites keep the window build's look (a white mask
// times the colour). A frame's quads are gathered and sent at its end in one
// buffer upload, with a draw call per run of quads on one texture; images
// share the atlas's pages, so a frame is mostly one run. Code-drawn shapes
// are rasterised by the engine at a resolution tier that suits the drawn
// size, as in the window build; text comes from the browser (CanvasText); a
// plain rect is a tinted white spot of the atlas.
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/shape_texture.h"
#include "engine/sdl/lru_cache.h"
#include "engine/web/canvas_text.h"
#include "engine/web/gl_atlas.h"
#include "engine/web/gl_texture.h"

namespace engine {

class GlPainter : public Painter {
 public:
  // Needs the page's WebGL context current; false from ready() otherwise.
  GlPainter();
  ~GlPainter() override;
  GlPainter(const GlPainter&) = delete;
  GlPainter& operator=(const GlPainter&) = delete;

  bool ready() const { return program_ != 0; }
  void BeginFrame(int width, int height);
  void EndFrame();  // sends what is gathered
  // Milliseconds spent handing the drawing and images to WebGL since the
  // last call: where a busy (or software) GPU makes the page wait.
  double TakeSubmitMs();

  void Clear(Color color) override;
  void DrawSprite(const Sprite& sprite, Rect rect, float rotationDegrees, Color tint) override;
  void DrawSpriteFilled(const Sprite& sprite, Rect rect, float fill, Color tint) override;
  void FillRect(Rect rect, Color color) override;
  void DrawText(const std::string& utf8, Rect rect, const TextStyle& style) override;
  Vec2 MeasureText(const std::string& utf8, const TextStyle& style) override;

 private:
  struct Vertex {
    float x, y, u, v;
    unsigned char r, g, b, a;
  };
  // Quads on one texture, or a clear of the screen.
  struct Run {
    unsigned texture;
    int first, count;
    bool clear;
    Color color;
  };
  // A cached image: on a page of the atlas, or on its own texture when too large.
  struct Image {
    AtlasImage at;
    GlTexture own;
  };

  const Image* ShapeImage(const Sprite& sprite, Vec2 drawnSize);
  const Image* TextImage(const std::string& utf8, const TextStyle& style);
  // Room for a new image in a cache that is about to take it: the atlas's,
  // or a texture of its own (then held by `image.own`). Whatever is gathered
  // is sent first when the cache will forget an image or the atlas starts
  // again, so no gathered quad reads a texture that is gone or rewritten.
  bool MakeRoom(Image& image, int width, int height, std::size_t cacheSize, std::size_t cacheCapacity);
  // Four corners (top-left, top-right, bottom-right, bottom-left) and the
  // image's part to show, from its left edge to `fill` of its width.
  void Quad(const AtlasImage& image, const Vec2 (&corners)[4], float fill, Color tint);
  void Flush();

  unsigned program_ = 0, buffer_ = 0;
  std::size_t bufferBytes_ = 0;
  int screenUniform_ = -1;
  int width_ = 0, height_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  GlAtlas atlas_;
  static constexpr std::size_t kShapesKept = 256, kLinesKept = 256;
  LruCache<ShapeTextureKey, Image, ShapeTextureKeyHash> shapes_{kShapesKept};
  LruCache<std::string, Image> lines_{kLinesKept};
  std::string lineKey_;
  CanvasText text_;
  bool reportedImage_ = false;
  double submitMs_ = 0;
};

}  // namespace engine
