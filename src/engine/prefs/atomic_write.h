#pragma once
// Replaces a file's content so that a crash at any step leaves either the old
// content or the new one, never a torn or empty file: the text goes to a
// temporary file of its own in the same folder ("<name>.tmp.<process>.<write>",
// so two writers never share one), is synced to disk, closed, renamed over the
// file, and the folder is synced so the rename lasts. Missing folders are made
// first. When `path` is a symbolic link, the file it leads to is replaced, so
// the link stays a link. A failed step removes the temporary file and leaves
// the old file as it was.
#include <string>
#include <string_view>

#include "engine/core/status.h"
#include "engine/prefs/file_layer.h"

namespace engine {

// On failure the message names the step and its cause: "write: No space left
// on device", "create '<temporary>': ...". The temporary file is named after
// `tempOf` (by default the file written), so whoever cleans up after a crash
// knows its leftovers by one prefix.
Status WriteFileAtomically(FileLayer& files, const std::string& path, std::string_view text,
                           const std::string& tempOf = {});

// The prefix of every temporary file a write to `path` makes.
std::string TempPrefix(const std::string& path);

}  // namespace engine
