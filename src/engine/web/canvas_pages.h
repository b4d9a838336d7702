#pragma once
// The Canvas 2D painter's pages: off-screen canvases kept by the page's
// script, filled by putImageData (a drawn line copied from the text's
// canvas), with ids never given twice. Tinted copies of their images,
// which the painter makes as it draws, are forgotten when the atlas starts
// again, since their places are then rewritten.
#include "engine/web/image_pages.h"

namespace engine {

class CanvasPages : public ImagePages {
 public:
  CanvasPages();
  unsigned Make(int width, int height) override;
  void Forget(unsigned page) override;
  void Write(unsigned page, int x, int y, int width, int height, const std::uint8_t* rgba) override;
  void WriteLine(unsigned page, int x, int y) override;
  void Restart() override;
};

}  // namespace engine
