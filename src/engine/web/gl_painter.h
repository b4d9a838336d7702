#pragma once
// The page's painter over WebGL 1: the gathered quads go to WebGL in one
// buffer upload at the frame's end, with a draw call per run of quads on one
// texture; the sprite shader multiplies the white masks by each vertex's tint.
#include <cstddef>

#include "engine/web/quad_painter.h"

namespace engine {

class GlPainter : public QuadPainter {
 public:
  // Needs the page's WebGL context current; false from ready() otherwise.
  GlPainter();
  ~GlPainter() override;

  bool ready() const { return program_ != 0; }

 private:
  void Resize(int width, int height) override;
  void Submit(const std::vector<Vertex>& vertices, const std::vector<Run>& runs) override;

  unsigned program_ = 0, buffer_ = 0;
  std::size_t bufferBytes_ = 0;
  int screenUniform_ = -1;
};

}  // namespace engine
