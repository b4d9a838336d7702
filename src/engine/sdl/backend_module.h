#pragma once
// The SDL backends as a module of their own, so a run that neither opens a
// window nor draws never loads SDL and the libraries it pulls (the windowing
// systems, the sound servers, the font shaper): the game binary opens the
// module beside it only when one of these factories is asked for.
#include "engine/sdl/backends.h"

namespace engine {

struct BackendModule {
  std::unique_ptr<Backend> (*createWindow)(const WindowOptions& options);
  std::unique_ptr<Backend> (*createHeadless)(bool render, Vec2 size, std::string userFolder, bool vibration);
};

inline constexpr const char* kBackendModuleFile = "libblockfuze_sdl.so";
inline constexpr const char* kBackendModuleEntry = "blockfuze_backend_module";

}  // namespace engine

// The module's one entry point, looked up by kBackendModuleEntry.
extern "C" const engine::BackendModule* blockfuze_backend_module();
