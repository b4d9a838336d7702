#pragma once
// Where the app's files are and which version runs, from the options of the
// running runtime (empty strings when no runtime runs).
#include <string>
#include <string_view>

namespace engine {

struct AppInfo {
  static std::string Version();
  // The app's data folder, which holds LevelDatas/.
  static std::string DataFolder();
  // The user's writable folder; empty when nothing may be written.
  static std::string UserFolder();
};

// `root` + `relative` with one separator between them: one is inserted unless
// `root` is empty or already ends with one.
std::string JoinPath(std::string_view root, std::string_view relative);

}  // namespace engine
