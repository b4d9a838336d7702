/*
 * Splits and joins paths as plain text, with '/' as the separator. FolderOf builds on ParentPath
 * and turns its empty answer into ".".
 */
#include "engine/prefs/path_parts.h"

namespace engine {

std::string JoinPath(std::string_view root, std::string_view relative) {
  std::string path(root);
  if (!path.empty() && path.back() != '/') path += '/';
  path += relative;
  return path;
}

std::string ParentPath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  // The separator (and any repeated before it) is no part of the folder.
  const std::size_t end = path.find_last_not_of('/', slash);
  // Nothing but slashes up to here, as in "/a" or "//a", so the folder is the root.
  if (end == std::string_view::npos) return "/";
  return std::string(path.substr(0, end + 1));
}

std::string FolderOf(std::string_view path) {
  std::string folder = ParentPath(path);
  return folder.empty() ? "." : folder;
}

std::string FileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace engine
