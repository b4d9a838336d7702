/*
 * Picks the regular or bold font's path, preferring a copy in the assets folder over the system
 * one.
 */
#include "engine/sdl/font_files.h"

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu";

}  // namespace

std::string FontFile(const std::string& assetsFolder, bool bold) {
  const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  if (!assetsFolder.empty()) {
    const std::filesystem::path carried = std::filesystem::path(assetsFolder) / "fonts" / name;
    // With an error_code the test returns false instead of throwing, so an unreadable folder also
    // falls back.
    std::error_code error;
    if (std::filesystem::is_regular_file(carried, error)) return carried.string();
  }
  return (std::filesystem::path(kSystemFonts) / name).string();
}

}  // namespace engine
