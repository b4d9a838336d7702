#pragma once
// The assets as one pack made at build time, for a platform without a file
// system of its own (the page): "BFPACK1\n", the number of files, then for
// each its name's length, the name (its path under the assets folder, with
// "/" between folders), the length of its bytes and the bytes. Lengths are
// 4-byte little-endian. A pack is read in place: the table points into it.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/status.h"

namespace engine {

struct PackedFile {
  std::string name;
  std::string bytes;
};

// The pack of `files`, in their order.
std::string WriteAssetPack(const std::vector<PackedFile>& files);

// The files of a pack by name, viewing the pack's bytes (which must outlive it).
using AssetPackTable = std::map<std::string, std::string_view, std::less<>>;

// The table, or why the bytes are no pack ("it ends inside the file 'x.json'",
// "it holds 'x.json' twice"): a broken pack gives no file at all.
Result<AssetPackTable> ReadAssetPack(std::string_view pack);

}  // namespace engine
