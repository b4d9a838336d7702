#pragma once
// Where the app's files are and which version runs, from the options of the
// runtime that lent the services (empty strings when there is none).
#include <string>
#include <string_view>

#include "engine/core/services.h"
#include "engine/prefs/path_parts.h"  // JoinPath, which the app's folders are used with

namespace engine {

struct AppInfo {
  static std::string Version(const Services& services);
  // The app's data folder, which holds LevelDatas/.
  static std::string DataFolder(const Services& services);
  // The user's writable folder; empty when nothing may be written.
  static std::string UserFolder(const Services& services);
};

}  // namespace engine
