/*
 * Turns a list of files into one byte string, and such a string back into a table by name. Reading
 * checks the magic, then takes the count and each file's name and bytes through one shrinking
 * view; the first mismatch fails the whole read. Names are copied into the table, while contents
 * stay views into the caller's pack.
 */
#include "engine/resources/asset_pack.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kMagic = "BFPACK1\n";

// Lowest byte first: 300 goes out as 2c 01 00 00.
void PutLength(std::string& out, std::size_t n) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((n >> shift) & 0xff));
}

// Reads the pack front to back; every step refuses what runs past its end.
class PackReader {
 public:
  explicit PackReader(std::string_view bytes) : rest_(bytes) {}

  bool Length(std::uint32_t& n) {
    if (rest_.size() < 4) return false;
    n = 0;
    // Without the unsigned char, a byte such as 0xff could turn negative and fill the higher bits.
    for (int i = 0; i < 4; ++i) n |= std::uint32_t{static_cast<unsigned char>(rest_[i])} << (8 * i);
    rest_.remove_prefix(4);
    return true;
  }
  bool Bytes(std::uint32_t n, std::string_view& out) {
    // Checked first because substr would quietly clip a length that runs past the end.
    if (rest_.size() < n) return false;
    out = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return true;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

}  // namespace

std::string WriteAssetPack(const std::vector<PackedFile>& files) {
  std::string out(kMagic);
  PutLength(out, files.size());
  for (const PackedFile& file : files) {
    PutLength(out, file.name.size());
    out += file.name;
    PutLength(out, file.bytes.size());
    out += file.bytes;
  }
  return out;
}

Result<AssetPackTable> ReadAssetPack(std::string_view pack) {
  using Table = Result<AssetPackTable>;
  // On a pack shorter than the magic, substr gives what there is, which then compares unequal.
  if (pack.substr(0, kMagic.size()) != kMagic) return Table::Failed("it is not an asset pack");
  PackReader reader(pack.substr(kMagic.size()));
  std::uint32_t count = 0;
  if (!reader.Length(count)) return Table::Failed("it ends before its count of files");
  AssetPackTable table;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t nameLength = 0, size = 0;
    std::string_view name, bytes;
    if (!reader.Length(nameLength) || !reader.Bytes(nameLength, name))
      return Table::Failed("it ends inside the name of file " + std::to_string(i + 1) + " of " + std::to_string(count));
    if (name.empty()) return Table::Failed("file " + std::to_string(i + 1) + " has no name");
    if (!reader.Length(size) || !reader.Bytes(size, bytes))
      return Table::Failed("it ends inside the file '" + std::string(name) + "'");
    // emplace leaves an existing entry alone and reports false, which is how a repeated name
    // shows.
    if (!table.emplace(std::string(name), bytes).second)
      return Table::Failed("it holds '" + std::string(name) + "' twice");
  }
  if (!reader.AtEnd()) return Table::Failed("it goes on past its last file");
  return Table::Done(std::move(table));
}

}  // namespace engine
