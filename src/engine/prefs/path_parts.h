#pragma once
// A path's folder and name, read from its text alone, so that a platform
// with no file system of its own (the page) reads them the same way. Slashes
// separate; "a//b" is "a/b".
#include <string>
#include <string_view>

namespace engine {

// `root` + `relative` with one separator between them: one is inserted unless
// `root` is empty or already ends with one.
std::string JoinPath(std::string_view root, std::string_view relative);

// "/user/prefs.json" -> "/user", "/prefs.json" -> "/", "prefs.json" -> "".
std::string ParentPath(std::string_view path);
// ParentPath, or "." when the path names no folder: where the file is.
std::string FolderOf(std::string_view path);
// "/user/prefs.json" -> "prefs.json"; "" for a path that ends in a slash.
std::string FileNameOf(std::string_view path);

}  // namespace engine
