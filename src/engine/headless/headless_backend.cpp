/*
 * Hands each frame's Input to the injected source, if one is set, and always reports true.
 */
#include "engine/headless/headless_backend.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Vec2 screenSize, std::string userFolder)
    : screenSize_(screenSize), userFolder_(std::move(userFolder)) {}

bool HeadlessBackend::PumpEvents(Input& input) {
  if (source_) source_(input);
  return true;
}

}  // namespace engine
