#pragma once
// SDL's subsystems are started and stopped one at a time: SDL keeps their
// reference counts without a lock, and the sound device is opened on a thread
// of its own while the main thread may start another subsystem.
#include <cstdint>

namespace engine::sdl {

// SDL_InitSubSystem and SDL_QuitSubSystem, each under one lock.
bool StartSubsystems(std::uint32_t flags);  // false, with SDL_GetError set, when one failed
void StopSubsystems(std::uint32_t flags);

}  // namespace engine::sdl
