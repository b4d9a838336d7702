#pragma once
// The preference file: one JSON object of string keys to integers. Reading
// keeps an unusable file aside instead of losing it; writing replaces the file
// atomically, so a crash at any step leaves the old or the new content.
#include <map>
#include <string>

#include "engine/prefs/file_layer.h"

namespace engine {

struct PrefsFileLoad {
  std::map<std::string, int> values;
  // False when an unusable file could not be kept aside: writing would
  // destroy the only copy, so the store must stay in memory.
  bool writable = true;
};

// Reads `path`. A missing file gives no values. A file that cannot be read or
// is not an object of integers is renamed to "<path>.corrupt-N" (the first N
// not taken), reported in one warning line, and gives no values. A temporary
// file left by an interrupted write is removed.
PrefsFileLoad LoadPrefsFile(FileLayer& files, const std::string& path);

// Writes through "<path>.tmp": create, write, sync, close, rename over `path`,
// sync the folder (made first if missing). Returns an empty string on success,
// otherwise the failed step and its error.
std::string WritePrefsFile(FileLayer& files, const std::string& path, const std::map<std::string, int>& values);

std::string PrefsTempPath(const std::string& path);

}  // namespace engine
