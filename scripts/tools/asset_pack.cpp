// Packs the assets folder for the page, which has no file system: every
// file under it, by its path there, in name order, as a C++ source that
// holds the pack's bytes (engine/resources/asset_pack.h), so the program
// carries its assets with no file of its own to fetch. Built and run by the
// browser build (cmake/web.cmake):  asset_pack ASSETS_FOLDER OUT.cpp
#include "engine/resources/asset_pack.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/atomic_write.h"
#include "engine/prefs/file_layer.h"

namespace {

// The table's size limit per file: the data assets are a few kilobytes.
constexpr std::size_t kMaxPackedFileBytes = 4u << 20;

int Fail(const std::string& why) {
  std::fprintf(stderr, "asset_pack: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: asset_pack ASSETS_FOLDER OUT.cpp");
  namespace fs = std::filesystem;
  const fs::path root = argv[1];
  std::error_code error;
  std::vector<std::string> names;
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file()) names.push_back(fs::relative(it->path(), root).generic_string());
  if (error) return Fail("cannot list '" + root.string() + "': " + error.message());
  std::sort(names.begin(), names.end());
  std::vector<engine::PackedFile> files;
  for (const std::string& name : names) {
    engine::PackedFile file{name, {}};
    const std::string path = (root / name).string();
    if (const engine::Status read = engine::DiskFileLayer()->Read(path, file.bytes, kMaxPackedFileBytes); !read.ok)
      return Fail("'" + path + "' cannot be read: " + engine::ReadErrorWords(read, kMaxPackedFileBytes));
    files.push_back(std::move(file));
  }
  const std::string pack = engine::WriteAssetPack(files);

  std::string source =
      "// The assets packed for the page, made by scripts/tools/asset_pack.cpp at build time.\n"
      "#include <cstddef>\n\nnamespace engine {\n\nextern const char kPageAssetPack[];\n"
      "extern const std::size_t kPageAssetPackSize;\nconst char kPageAssetPack[] = {";
  for (std::size_t i = 0; i < pack.size(); ++i) {
    char byte[8];
    std::snprintf(byte, sizeof byte, "%s%d,", i % 24 == 0 ? "\n" : "", static_cast<signed char>(pack[i]));
    source += byte;
  }
  source +=
      "\n};\nconst std::size_t kPageAssetPackSize = " + std::to_string(pack.size()) + ";\n\n}  // namespace engine\n";
  if (const engine::Status written = engine::WriteFileAtomically(*engine::DiskFileLayer(), argv[2], source);
      !written.ok)
    return Fail("cannot write '" + std::string(argv[2]) + "': " + written.error);
  std::printf("asset_pack: %zu files, %zu bytes\n", files.size(), pack.size());
  return 0;
}
