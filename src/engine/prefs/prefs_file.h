#pragma once
// The preference file: one JSON object of string keys to integers. Reading
// keeps an unusable file aside instead of losing it; writing replaces the file
// atomically, so a crash at any step leaves the old or the new content.
//
// Several copies of the game may share one file. Each write goes to a
// temporary file of its own ("<path>.tmp.<process>.<write>") and holds the
// advisory lock of "<path>.lock" from the temporary file's creation to the
// rename, so the last write wins whole. Loading removes leftover temporary
// files only while it holds that lock, so it never takes one that another
// copy is still writing.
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
// not taken), reported in one warning line, and gives no values. Temporary
// files left by interrupted writes are removed, unless another store is
// writing right now (they go at a later load).
PrefsFileLoad LoadPrefsFile(FileLayer& files, const std::string& path);

// Under the lock (waiting for it; without one, as on a file system that has
// no locks, the unique temporary file still keeps writers apart): create a
// temporary file, write, sync, close, rename over `path`, sync the folder
// (made first if missing). Returns an empty string on success, otherwise the
// failed step and its error.
std::string WritePrefsFile(FileLayer& files, const std::string& path, const std::map<std::string, int>& values);

std::string PrefsLockPath(const std::string& path);
// Whether `name`, a file name in the folder of `path`, is a temporary file of
// a write to `path` (of any process, and the single "<path>.tmp" of old).
bool IsPrefsTempName(const std::string& path, const std::string& name);

}  // namespace engine
