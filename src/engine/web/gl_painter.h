#pragma once
// The page's painter over WebGL 1: every draw is a textured quad with a tint
// in each vertex, batched until the texture changes and sent at the end of
// the frame, so sprites keep the window build's look (a white mask times the
// colour). Code-drawn shapes are rasterised by the engine at a resolution
// tier that suits the drawn size, as in the window build; text comes from
// the browser (CanvasText); a plain rect is a tinted white pixel.
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/sdl/lru_cache.h"
#include "engine/web/canvas_text.h"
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
  void EndFrame();  // sends what is batched
  // Milliseconds spent handing batches and textures to WebGL since the last
  // call: where a busy (or software) GPU makes the page wait.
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
  struct ShapeKey {
    int shape, radius, thickness, width, height;  // settings in thousandths
    bool operator==(const ShapeKey&) const = default;
  };
  struct ShapeKeyHash {
    std::size_t operator()(const ShapeKey& k) const;
  };

  const GlTexture* ShapeTexture(const Sprite& sprite, Vec2 drawnSize);
  // Four corners (top-left, top-right, bottom-right, bottom-left) and the
  // texture's part to show, u from 0 to `u1`.
  void Quad(const GlTexture& texture, const Vec2 (&corners)[4], float u1, Color tint);
  void Flush();

  unsigned program_ = 0, buffer_ = 0;
  int screenUniform_ = -1;
  int width_ = 1, height_ = 1;
  unsigned boundTexture_ = 0;
  std::vector<Vertex> batch_;
  GlTexture white_;
  LruCache<ShapeKey, GlTexture, ShapeKeyHash> shapes_{256};
  CanvasText text_;
  bool reportedImage_ = false;
  double submitMs_ = 0;
};

}  // namespace engine
