/*
 * Puts off rasterising: BeginFrame restarts the recorder, the render pass fills it, and Develop
 * plays it back onto the canvas at most once per frame, when a picture is asked for.
 */
#include "engine/sdl/offscreen_backend.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

// The base is initialised first, so it reads the size before canvas is moved from; recorder_ then
// needs canvas_ already set.
OffscreenBackend::OffscreenBackend(std::unique_ptr<OffscreenCanvas> canvas, std::string userFolder)
    : HeadlessBackend(canvas->size(), std::move(userFolder)),
      canvas_(std::move(canvas)),
      recorder_(canvas_->painter()) {
  AttachPainter(&recorder_);
}

Painter* OffscreenBackend::BeginFrame() {
  // A failed resize keeps the old canvas; drawing beyond it is clipped.
  const Vec2 want{std::round(ScreenSize().x), std::round(ScreenSize().y)};
  if (!(canvas_->size() == want) && canvas_->Resize(want)) {
    // Resize destroyed the painter the recorder played to, so it needs the new one.
    recorder_.SetTarget(canvas_->painter());
    drawn_ = false;
  }
  recorder_.Restart();
  developed_ = false;
  return HeadlessBackend::BeginFrame();
}

void OffscreenBackend::EndFrame() {
  HeadlessBackend::EndFrame();
  drawn_ = true;
}

void OffscreenBackend::Develop() {
  if (developed_) return;
  recorder_.PlayBack();
  developed_ = true;
}

OffscreenCanvas& OffscreenBackend::canvas() {
  Develop();
  return *canvas_;
}

Status OffscreenBackend::SaveScreenshot(const std::string& path) {
  if (!drawn_) return Status::Failed(path + ": no frame has been drawn yet");
  Develop();
  return canvas_->SaveScreenshot(path);
}

}  // namespace engine
