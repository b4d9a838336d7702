#pragma once
// Where the app's files are and which version runs, from the options of the
// runtime that lent the services (empty strings when there is none).
#include <string>
#include <string_view>

#include "engine/core/services.h"

namespace engine {

struct AppInfo {
  static std::string Version(const Services& services);
  // The app's data folder, which holds LevelDatas/.
  static std::string DataFolder(const Services& services);
  // The user's writable folder; empty when nothing may be written.
  static std::string UserFolder(const Services& services);
};

// `root` + `relative` with one separator between them: one is inserted unless
// `root` is empty or already ends with one.
std::string JoinPath(std::string_view root, std::string_view relative);

}  // namespace engine
