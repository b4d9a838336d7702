#pragma once
// Runtime options for tests that read or write the app's data folder.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/runtime/runtime.h"

namespace state_test {

inline engine::RuntimeOptions WithDataFolder(std::string dataFolder, std::optional<std::uint64_t> seed = {}) {
  engine::RuntimeOptions options;
  options.dataFolder = std::move(dataFolder);
  options.seed = seed;
  return options;
}

}  // namespace state_test
