/*
 * Picks the assets folder by looking on disk, with the built-in path as the fallback.
 */
#include "app/install/install_layout.h"

#include <filesystem>
#include <system_error>

#include "engine/core/self_path.h"

namespace blockfuze::app {

std::string AssetsFolderFor(const std::string& binaryFolder, const std::string& builtIn) {
  if (binaryFolder.empty()) return builtIn;
  const std::filesystem::path installed =
      (std::filesystem::path(binaryFolder) / BLOCKFUZE_INSTALLED_ASSETS).lexically_normal();
  std::error_code error;
  // With the error_code overload an unreadable path throws nothing and counts as not installed, so
  // the built-in folder is used.
  if (std::filesystem::is_regular_file(installed / "WrapperContainerItem.json", error)) return installed.string();
  return builtIn;
}

std::string DefaultAssetsFolder() { return AssetsFolderFor(engine::SelfFolder(), BLOCKFUZE_DEFAULT_ASSETS); }

}  // namespace blockfuze::app
