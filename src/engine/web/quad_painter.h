#pragma once
// What the page's painters share: every draw is a textured quad with a tint
// in each vertex, so sprites keep the window build's look (a white mask
// times the colour). A frame's quads are gathered and handed to the painter's
// drawing at its end in one go, in runs of quads on one page; images share
// the atlas's pages, so a frame is mostly one run. Code-drawn shapes are
// rasterised by the engine at a resolution tier that suits the drawn size
// (ShapeTextureFor, as in the window build); text comes from the browser (CanvasText); a plain
// rect is a tinted white spot of the atlas. WebGL (GlPainter) and Canvas 2D
// (CanvasPainter) draw the same quads from the same images.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/shape_texture.h"
#include "engine/sdl/lru_cache.h"
#include "engine/web/canvas_text.h"
#include "engine/web/image_atlas.h"
#include "engine/web/image_pages.h"

namespace engine {

class QuadPainter : public Painter {
 public:
  ~QuadPainter() override;
  QuadPainter(const QuadPainter&) = delete;
  QuadPainter& operator=(const QuadPainter&) = delete;

  // The drawing's size in pixels for the frame about to be drawn.
  void BeginFrame(int width, int height);
  void EndFrame();  // draws what is gathered
  // Milliseconds spent handing the drawing and images to the browser since
  // the last call: where a busy (or software) GPU makes the page wait.
  double TakeSubmitMs();

  void Clear(Color color) override;
  void DrawSprite(const Sprite& sprite, Rect rect, float rotationDegrees, Color tint) override;
  void DrawSpriteFilled(const Sprite& sprite, Rect rect, float fill, Color tint) override;
  void FillRect(Rect rect, Color color) override;
  void DrawText(const std::string& utf8, Rect rect, const TextStyle& style) override;
  Vec2 MeasureText(const std::string& utf8, const TextStyle& style) override;

 protected:
  struct Vertex {
    float x, y, u, v;
    unsigned char r, g, b, a;
  };
  // Quads on one page, or a clear of the screen.
  struct Run {
    unsigned texture;
    int first, count;
    bool clear;
    Color color;
  };

  // Room for this many vertices from the start, so buffers are rarely made again.
  static constexpr std::size_t kVerticesReserved = 6 * 2048;
  // A colour channel as a byte, as the vertices carry it.
  static unsigned char Channel(float v);

  explicit QuadPainter(std::unique_ptr<ImagePages> pages);
  // The drawing's size changed (before the first frame too).
  virtual void Resize(int width, int height) = 0;
  // Draws the gathered runs, in order; each quad is six vertices (top-left,
  // top-right, bottom-right, top-left, bottom-right, bottom-left).
  virtual void Submit(const std::vector<Vertex>& vertices, const std::vector<Run>& runs) = 0;
  ImagePages& pages() { return *pages_; }

 private:
  // A cached image: on a page of the atlas, or on its own page when too large.
  struct Image {
    AtlasImage at;
    OwnedPage own;
  };

  const Image* ShapeImage(const Sprite& sprite, Vec2 drawnSize);
  const Image* TextImage(const std::string& utf8, const TextStyle& style);
  // Room for a new image in a cache that is about to take it: the atlas's,
  // or a page of its own (then held by `image.own`). Whatever is gathered
  // is drawn first when the cache will forget an image or the atlas starts
  // again, so no gathered quad reads a page that is gone or rewritten.
  bool MakeRoom(Image& image, int width, int height, std::size_t cacheSize, std::size_t cacheCapacity);
  // Four corners (top-left, top-right, bottom-right, bottom-left) and the
  // image's part to show, from its left edge to `fill` of its width.
  void Quad(const AtlasImage& image, const Vec2 (&corners)[4], float fill, Color tint);
  void Flush();

  // Declared first: the images below are forgotten on its pages.
  std::unique_ptr<ImagePages> pages_;
  int width_ = 0, height_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  ImageAtlas atlas_;
  static constexpr std::size_t kShapesKept = 256, kLinesKept = 256;
  LruCache<ShapeTextureKey, Image, ShapeTextureKeyHash> shapes_{kShapesKept};
  LruCache<std::string, Image> lines_{kLinesKept};
  std::string lineKey_;
  CanvasText text_;
  bool reportedImage_ = false;
  double submitMs_ = 0;
};

}  // namespace engine
