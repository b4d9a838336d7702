/*
 * Runs SDL subsystem starts and stops under one shared mutex, a function-local static that C++
 * builds once even when two threads arrive together.
 */
#include "engine/sdl/subsystems.h"

#include <SDL.h>

#include <mutex>

namespace engine::sdl {
namespace {
std::mutex& Lock() {
  static std::mutex mutex;
  return mutex;
}
}  // namespace

bool StartSubsystems(std::uint32_t flags) {
  const std::lock_guard lock(Lock());
  return SDL_InitSubSystem(flags) == 0;
}

void StopSubsystems(std::uint32_t flags) {
  const std::lock_guard lock(Lock());
  SDL_QuitSubSystem(flags);
}

}  // namespace engine::sdl
