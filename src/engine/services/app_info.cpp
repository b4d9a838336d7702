#include "engine/services/app_info.h"

#include "engine/core/running_world.h"
#include "engine/services/runtime_options.h"

namespace engine {
namespace {
const RuntimeOptions* Options() { return RunningServices().options; }
}  // namespace

std::string AppInfo::Version() { return Options() ? Options()->version : std::string(); }
std::string AppInfo::DataFolder() { return Options() ? Options()->dataFolder : std::string(); }
std::string AppInfo::UserFolder() { return Options() ? Options()->userFolder : std::string(); }

std::string JoinPath(std::string_view root, std::string_view relative) {
  std::string path(root);
  if (!path.empty() && path.back() != '/') path += '/';
  path += relative;
  return path;
}

}  // namespace engine
