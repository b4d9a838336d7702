// The backend factories of the Node program: the same app as the native
// binary, with no window and no off-screen drawing (those need SDL). A
// script plays headless as natively; a screenshot is refused with a word.
#include "engine/core/log.h"
#include "engine/headless/headless_backend.h"
#include "engine/sdl/backends.h"

namespace engine {

std::unique_ptr<Backend> CreateWindowBackend(const WindowOptions&) {
  ReportToUser("this build has no window: play it in the browser, or run it with --headless");
  return nullptr;
}

std::unique_ptr<Backend> CreateHeadlessBackend(bool render, Vec2 size, std::string userFolder, bool vibration) {
  if (render) {
    ReportToUser("this build draws nothing off-screen: screenshots need the native build");
    return nullptr;
  }
  auto backend = std::make_unique<HeadlessBackend>(size, std::move(userFolder));
  backend->SetSupportsVibration(vibration);
  return backend;
}

}  // namespace engine
