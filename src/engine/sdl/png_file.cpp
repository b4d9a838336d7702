/*
 * Moves pictures between RgbaImage and PNG files through libpng's simplified API, whose calls
 * return zero on failure and leave the reason in png.message.
 */
#include "engine/sdl/png_file.h"

#include <png.h>

#include <utility>

namespace engine {

std::array<std::uint8_t, 4> RgbaImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // Four bytes a pixel: in an image 10 wide, x 3, y 2 starts at (2 * 10 + 3) * 4 = 92.
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  // The sizes are plain fields and may claim more than pixels holds, so the vector's own length is
  // checked too.
  if (i + 3 >= pixels.size()) return {0, 0, 0, 0};
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

Result<RgbaImage> ReadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return Result<RgbaImage>::Failed(path + ": " + png.message);
  // Set between the two read calls: libpng converts to this format, and PNG_IMAGE_SIZE counts its
  // bytes.
  png.format = PNG_FORMAT_RGBA;
  RgbaImage image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    const std::string why = path + ": " + png.message;
    png_image_free(&png);
    return Result<RgbaImage>::Failed(why);
  }
  return Result<RgbaImage>::Done(std::move(image));
}

Status WritePng(const std::string& path, const RgbaImage& image) {
  // Widened before multiplying so that large sizes do not overflow int; a negative side makes this
  // product meaningless, but the sign tests below refuse it.
  const std::size_t expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected)
    return Status::Failed(path + ": no picture to write");
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
    const std::string why = path + ": " + png.message;
    png_image_free(&png);
    return Status::Failed(why);
  }
  return Status::Done();
}

}  // namespace engine
