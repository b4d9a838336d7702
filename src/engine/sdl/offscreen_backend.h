#pragma once
// The headless backend with an off-screen canvas, so a run with no display can
// save screenshots. The canvas follows the screen size. Every frame is
// recorded (the render pass runs as in a window), but only the frame that is
// looked at, saved or read back, is rasterised: software drawing is by far the
// dearest part of a frame.
#include <memory>
#include <string>

#include "engine/headless/headless_backend.h"
#include "engine/render/frame_recorder.h"
#include "engine/sdl/offscreen_canvas.h"

namespace engine {

class OffscreenBackend : public HeadlessBackend {
 public:
  OffscreenBackend(std::unique_ptr<OffscreenCanvas> canvas, std::string userFolder);

  Painter* BeginFrame() override;
  void EndFrame() override;
  // The last frame the runtime drew; false before the first one.
  Status SaveScreenshot(const std::string& path) override;
  void SetAssetsFolder(const std::string& folder) override { canvas_->SetAssetsFolder(folder); }

  // The canvas with the last frame drawn on it.
  OffscreenCanvas& canvas();

 private:
  // Rasterises the last recorded frame unless that is done already.
  void Develop();

  std::unique_ptr<OffscreenCanvas> canvas_;
  FrameRecorder recorder_;
  bool drawn_ = false;      // a whole frame has been recorded at the canvas's size
  bool developed_ = false;  // and is on the canvas
};

}  // namespace engine
