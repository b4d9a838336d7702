/*
 * Copies a renderer's current target into an RgbaImage and can write it out as a PNG; a failed
 * read travels on as an empty image, which WritePng refuses.
 */
#include "engine/sdl/renderer_pixels.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

RgbaImage ReadRendererPixels(SDL_Renderer* renderer, int width, int height) {
  RgbaImage image;
  if (!renderer || width <= 0 || height <= 0) return image;
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // The pitch of width * 4 bytes leaves no padding between rows, as RgbaImage::At expects.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) != 0) {
    Log::Warning(std::string("cannot read the frame back: ") + SDL_GetError());
    image.pixels.clear();
    return image;
  }
  // Set only after a successful read, so a failed one returns 0 x 0.
  image.width = width;
  image.height = height;
  // A screen is opaque, whatever alpha the clear colour had.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

Status SaveRendererPixels(SDL_Renderer* renderer, int width, int height, const std::string& path) {
  return WritePng(path, ReadRendererPixels(renderer, width, height));
}

}  // namespace engine
