// The page's files: the assets packed into the program at build time
// (scripts/tools/asset_pack.cpp), read in place under "/assets", the folder
// the page's runtime is given. The page has no file system: its saves are
// in localStorage (local_storage_files.h), and nothing else is written.
#include <cstddef>
#include <string_view>

#include "engine/core/log.h"
#include "engine/prefs/file_layer.h"
#include "engine/resources/asset_pack.h"
#include "engine/resources/packed_files.h"

namespace engine {

extern const char kPageAssetPack[];
extern const std::size_t kPageAssetPackSize;

std::shared_ptr<FileLayer> PlatformFiles() {
  static const auto files = [] {
    auto table = ReadAssetPack(std::string_view(kPageAssetPack, kPageAssetPackSize));
    // Every asset is then missing, and the page says which one it needed.
    if (!table.ok) Log::Error("the assets packed into the page cannot be read: " + table.error);
    return PackedFiles("/assets", table.ok ? std::move(*table.value) : AssetPackTable());
  }();
  return files;
}

}  // namespace engine
