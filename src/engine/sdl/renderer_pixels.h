#pragma once
// Reads back what an SDL renderer's current target holds, as opaque RGBA.
#include <string>

#include "engine/sdl/png_file.h"

struct SDL_Renderer;

namespace engine {

// Empty image when the renderer cannot be read.
RgbaImage ReadRendererPixels(SDL_Renderer* renderer, int width, int height);

// Writes what the current target holds as a PNG screenshot at `path`; false,
// with one error line, when it cannot.
Status SaveRendererPixels(SDL_Renderer* renderer, int width, int height, const std::string& path);

}  // namespace engine
