// The backend factories of the game binary: a headless run that draws
// nothing is served here; a window or off-screen drawing opens the SDL
// module beside the binary (engine/sdl/backend_module.h) the first time.
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/headless/headless_backend.h"
#include "engine/sdl/backend_module.h"

namespace engine {
namespace {

// The module, or nullptr once the player has been told why not.
const BackendModule* Module() {
  static const BackendModule* const module = []() -> const BackendModule* {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string path = (error ? std::filesystem::path(".") : self.parent_path()) / kBackendModuleFile;
    // Every symbol bound now: a module that does not fit this binary fails
    // here with its reason, not at its first call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      ReportToUser(std::string("cannot load the window and drawing module: ") + dlerror());
      return nullptr;
    }
    using Entry = const BackendModule* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, kBackendModuleEntry));
    if (!entry) {
      ReportToUser(path + ": not the window and drawing module (no " + kBackendModuleEntry + ")");
      return nullptr;
    }
    return entry();
  }();
  return module;
}

}  // namespace

std::unique_ptr<Backend> CreateWindowBackend(const WindowOptions& options) {
  const BackendModule* module = Module();
  return module ? module->createWindow(options) : nullptr;
}

std::unique_ptr<Backend> CreateHeadlessBackend(bool render, Vec2 size, std::string userFolder, bool vibration) {
  if (render) {
    const BackendModule* module = Module();
    return module ? module->createHeadless(true, size, std::move(userFolder), vibration) : nullptr;
  }
  auto backend = std::make_unique<HeadlessBackend>(size, std::move(userFolder));
  backend->SetSupportsVibration(vibration);
  return backend;
}

}  // namespace engine
