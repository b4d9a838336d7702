#pragma once
// The page's painter over Canvas 2D, where WebGL cannot be had: the same
// quads from the same atlas as the WebGL painter, drawn with drawImage under
// each quad's transform. A tint multiplies the white mask as the sprite
// shader does: a tinted copy of the image (its colour, cut to the mask's
// alpha by "destination-in"), drawn at the tint's alpha; the copies are
// kept, up to a pixel budget, since a frame draws mostly the same ones.
// Slower than WebGL, the picture is the same.
#include <vector>

#include "engine/web/quad_painter.h"

namespace engine {

class CanvasPainter : public QuadPainter {
 public:
  // Tinted copies kept, in pixels in all; the oldest go first past it.
  static constexpr int kTintPixelsKept = 16 * 1024 * 1024;

  // Needs the page's 2D context open (WebBackend opens it).
  CanvasPainter();

 private:
  void Resize(int, int) override {}  // the canvas's own size is the drawing's
  void Submit(const std::vector<Vertex>& vertices, const std::vector<Run>& runs) override;

  std::vector<int> runData_;  // per run: page, first vertex, vertices, clear, colour
};

}  // namespace engine
