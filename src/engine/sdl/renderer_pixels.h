#pragma once
// Reads back what an SDL renderer's current target holds, as opaque RGBA.
#include "engine/sdl/png_file.h"

struct SDL_Renderer;

namespace engine {

// Empty image when the renderer cannot be read.
RgbaImage ReadRendererPixels(SDL_Renderer* renderer, int width, int height);

}  // namespace engine
