#include "engine/sdl/offscreen_backend.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

OffscreenBackend::OffscreenBackend(std::unique_ptr<OffscreenCanvas> canvas, std::string userFolder)
    : HeadlessBackend(canvas->size(), std::move(userFolder)), canvas_(std::move(canvas)) {
  AttachPainter(&canvas_->painter());
}

Painter* OffscreenBackend::BeginFrame() {
  // A failed resize keeps the old canvas; drawing beyond it is clipped.
  const Vec2 want{std::round(ScreenSize().x), std::round(ScreenSize().y)};
  if (!(canvas_->size() == want) && canvas_->Resize(want)) {
    AttachPainter(&canvas_->painter());
    drawn_ = false;
  }
  return HeadlessBackend::BeginFrame();
}

void OffscreenBackend::EndFrame() {
  HeadlessBackend::EndFrame();
  drawn_ = true;
}

bool OffscreenBackend::SaveScreenshot(const std::string& path) {
  if (!drawn_) {
    Log::Error("cannot save the screenshot " + path + ": no frame has been drawn yet");
    return false;
  }
  return canvas_->SaveScreenshot(path);
}

}  // namespace engine
