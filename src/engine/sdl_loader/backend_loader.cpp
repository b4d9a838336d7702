// The backend factories of the game binary: a headless run that draws
// nothing is served here; a window or off-screen drawing opens the SDL
// module (engine/sdl/backend_module.h) the first time: the one beside the
// binary in a build tree, the one in PREFIX/lib/blockfuze when installed.
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/self_path.h"
#include "engine/headless/headless_backend.h"
#include "engine/sdl/backend_module.h"

namespace engine {
namespace {

std::string ModulePath() {
  const std::string self = SelfFolder();
  const std::filesystem::path folder = self.empty() ? std::filesystem::path(".") : std::filesystem::path(self);
  const std::filesystem::path beside = folder / kBackendModuleFile;
  std::error_code error;
  if (std::filesystem::exists(beside, error)) return beside.string();
  return (folder / BLOCKFUZE_INSTALLED_MODULE / kBackendModuleFile).lexically_normal().string();
}

// The module, or nullptr once the player has been told why not.
const BackendModule* Module() {
  static const BackendModule* const module = []() -> const BackendModule* {
    const std::string path = ModulePath();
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
