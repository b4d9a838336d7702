#pragma once
// Reading and writing 8-bit RGBA PNG files (libpng).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // row-major RGBA, top row first

  // {r, g, b, a} of a pixel; zeros outside the image.
  std::array<std::uint8_t, 4> At(int x, int y) const;
};

// Empty (with `error` set when given) when the file is missing or not a PNG.
std::optional<RgbaImage> ReadPng(const std::string& path, std::string* error = nullptr);
bool WritePng(const std::string& path, const RgbaImage& image, std::string* error = nullptr);

}  // namespace engine
