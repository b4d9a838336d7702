/*
 * Resolves the /proc/self/exe link and drops the file name; a failed read gives an empty string.
 */
#include "engine/core/self_path.h"

#include <filesystem>
#include <system_error>

namespace engine {

std::string SelfFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.parent_path().string();
}

}  // namespace engine
