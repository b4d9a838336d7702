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
// copy is still writing. When `path` is a symbolic link, all of these names
// are taken beside the file it leads to, so the link stays a link.
#include <cstddef>
#include <map>
#include <string>

#include "engine/core/status.h"
#include "engine/prefs/file_layer.h"

namespace engine {

// A save holds a few dozen keys in a kilobyte or two: a file past either
// limit is not one, and reading and rewriting it whole each frame would cost
// without end. The key limit fits under the size limit with keys of up to 50
// characters, so a store the game fills can always be read back.
constexpr std::size_t kMaxPrefsFileBytes = 256 * 1024;
constexpr std::size_t kMaxPrefsFileKeys = 4096;
// Unusable entries named one a line, at most this many; a count for the rest.
constexpr std::size_t kMaxPrefsEntriesTold = 10;

struct PrefsFileLimits {
  std::size_t maxBytes = kMaxPrefsFileBytes;
  std::size_t maxKeys = kMaxPrefsFileKeys;  // entries, a key given twice counting twice
};

struct PrefsFileLoad {
  std::map<std::string, int> values;
  // False when an unusable file could not be kept aside: writing would
  // destroy the only copy, so the store must stay in memory.
  bool writable = true;
  // Some entries could not be used as they were: the original is kept aside
  // and `values` holds the rest, which the store should write back.
  bool repaired = false;
  // Why the lock could not be taken (empty when it was, or was only busy).
  std::string lockProblem;
};

// Reads `path`. A missing file gives no values. A file that cannot be read,
// is not a JSON object, or is past a limit is renamed to "<path>.corrupt-N"
// (the first N not taken), reported in one warning line, and gives no
// values. An object with some unusable entries (a value that is not an
// integer in range, a key given twice) is copied to "<path>.corrupt-N" byte
// for byte and gives every usable value: an unusable one leaves its key to
// its default, and of a key given twice the last one counts, as for every
// JSON reader that takes such a file (and for this one before it said so).
// Each such entry is named in a warning line. Temporary files left by
// interrupted writes are removed, unless another store is writing right now
// (they go at a later load).
PrefsFileLoad LoadPrefsFile(FileLayer& files, const std::string& path, const PrefsFileLimits& limits = {});

struct PrefsFileWrite {
  // On failure, the failed step and its error.
  Status written;
  // Why the lock could not be taken, when it could not: the write went on
  // without it.
  std::string lockProblem;
};

// Under the lock (waiting for it; without one, as on a file system that has
// no locks, the unique temporary file still keeps writers apart), replaces
// the file atomically (atomic_write.h).
PrefsFileWrite WritePrefsFile(FileLayer& files, const std::string& path, const std::map<std::string, int>& values);

std::string PrefsLockPath(const std::string& path);
// Whether `name`, a file name in the folder of `path`, is a temporary file of
// a write to `path` (of any process, and the single "<path>.tmp" of old).
bool IsPrefsTempName(const std::string& path, const std::string& name);

}  // namespace engine
