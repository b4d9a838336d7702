/*
 * Hands out a static table of the two backend factories through an unmangled C symbol.
 */
#include "engine/sdl/backend_module.h"

extern "C" const engine::BackendModule* blockfuze_backend_module() {
  static const engine::BackendModule module{.createWindow = &engine::CreateWindowBackend,
                                            .createHeadless = &engine::CreateHeadlessBackend};
  return &module;
}
