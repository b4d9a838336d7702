#pragma once
// Backend factories for the app and the tools, free of any SDL header.
#include <memory>
#include <string>

#include "engine/core/backend.h"
#include "engine/core/math.h"

namespace engine {

struct WindowOptions {
  Vec2 size{540, 960};  // in window points; portrait like a phone
  std::string title = "Blockfuze";
  bool vsync = true;
};

// A desktop window. When none can be opened (no display) it tells the user in
// one line and returns nullptr, so the caller can exit with an error.
std::unique_ptr<Backend> CreateWindowBackend(const WindowOptions& options = {});

// No window. With `render` every frame is drawn off-screen (screenshots work
// without a display); without it nothing is drawn and SDL is not touched.
// `vibration` is its answer to whether the device can vibrate.
// nullptr only when the off-screen canvas cannot be made.
std::unique_ptr<Backend> CreateHeadlessBackend(bool render, Vec2 size = {540, 960}, std::string userFolder = {},
                                               bool vibration = true);

}  // namespace engine
