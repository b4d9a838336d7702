#pragma once
// The temporary files of writes to a preference file that are still on disk.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/prefs_file.h"

namespace testing_support {

inline std::vector<std::string> PrefsTempFiles(const std::string& path) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path(), ignored)) {
    const std::string name = entry.path().filename().string();
    if (engine::IsPrefsTempName(path, name)) names.push_back(name);
  }
  return names;
}

}  // namespace testing_support
