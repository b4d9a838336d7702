#pragma once
// Reading and writing 8-bit RGBA PNG files (libpng).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/status.h"

namespace engine {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // row-major RGBA, top row first

  // {r, g, b, a} of a pixel; zeros outside the image.
  std::array<std::uint8_t, 4> At(int x, int y) const;
};

// The picture, or why not (the file is missing or not a PNG) in one line
// that starts with the path.
Result<RgbaImage> ReadPng(const std::string& path);
// Refused, in one line that starts with the path, for an image whose pixels
// do not fill it or a file that cannot be written.
Status WritePng(const std::string& path, const RgbaImage& image);

}  // namespace engine
