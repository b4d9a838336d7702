#pragma once
// Replaces a file's content so that a crash at any step leaves either the old
// content or the new one: the text goes to "<path>.tmp" in the same folder,
// is synced to disk, and the temporary file is renamed over `path`. Missing
// folders are made first.
#include <string>
#include <string_view>

#include "engine/prefs/file_layer.h"
#include "game/framework/io/io_result.h"

namespace zu::tarn::framework::io {

IoStatus WriteFileAtomically(engine::FileLayer& files, const std::string& path, std::string_view text);

}  // namespace zu::tarn::framework::io
