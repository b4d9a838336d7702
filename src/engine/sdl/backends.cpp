/*
 * Chooses the concrete backend behind each factory, so callers deal only with a Backend pointer.
 */
#include "engine/sdl/backends.h"

#include "engine/headless/headless_backend.h"
#include "engine/sdl/offscreen_backend.h"
#include "engine/sdl/sdl_backend.h"

namespace engine {

std::unique_ptr<Backend> CreateWindowBackend(const WindowOptions& options) { return SdlBackend::Open(options); }

std::unique_ptr<Backend> CreateHeadlessBackend(bool render, Vec2 size, std::string userFolder, bool vibration) {
  std::unique_ptr<HeadlessBackend> backend;
  if (render) {
    // The canvas must exist before the backend does: OffscreenBackend's constructor reads its size
    // and painter straight away. A failure therefore ends here.
    auto canvas = OffscreenCanvas::Create(size);
    if (!canvas) return nullptr;
    backend = std::make_unique<OffscreenBackend>(std::move(canvas), std::move(userFolder));
  } else {
    backend = std::make_unique<HeadlessBackend>(size, std::move(userFolder));
  }
  backend->SetSupportsVibration(vibration);
  return backend;
}

}  // namespace engine
