#pragma once
// The WebGL painter's pages: textures, filled by texSubImage2D (a drawn line
// straight from the text's canvas).
#include "engine/web/image_pages.h"

namespace engine {

class GlPages : public ImagePages {
 public:
  // Needs the page's WebGL context current.
  unsigned Make(int width, int height) override;
  void Forget(unsigned page) override;
  void Write(unsigned page, int x, int y, int width, int height, const std::uint8_t* rgba) override;
  void WriteLine(unsigned page, int x, int y) override;
};

}  // namespace engine
