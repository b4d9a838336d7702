#pragma once
// The headless backend drawing every frame on an off-screen canvas, so a run
// with no display can save screenshots. The canvas follows the screen size.
#include <memory>
#include <string>

#include "engine/headless/headless_backend.h"
#include "engine/sdl/offscreen_canvas.h"

namespace engine {

class OffscreenBackend : public HeadlessBackend {
 public:
  OffscreenBackend(std::unique_ptr<OffscreenCanvas> canvas, std::string userFolder);

  Painter* BeginFrame() override;
  void EndFrame() override;
  // The last frame the runtime drew; false before the first one.
  bool SaveScreenshot(const std::string& path) override;

  OffscreenCanvas& canvas() { return *canvas_; }

 private:
  std::unique_ptr<OffscreenCanvas> canvas_;
  bool drawn_ = false;
};

}  // namespace engine
