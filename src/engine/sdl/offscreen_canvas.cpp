/*
 * Keeps a memory surface, the software renderer over it and the painter over that as one set.
 * Create and Resize both go through Build, which makes the new surface and renderer before letting
 * go of the old ones. A failure there leaves the canvas as it was.
 */
#include "engine/sdl/offscreen_canvas.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/sdl/renderer_pixels.h"
#include "engine/sdl/sdl_painter.h"

namespace engine {

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::Create(Vec2 size) {
  std::unique_ptr<OffscreenCanvas> canvas(new OffscreenCanvas());
  if (!canvas->Build(size)) return nullptr;
  return canvas;
}

OffscreenCanvas::~OffscreenCanvas() { Release(); }

// Goes from the top down, the surface last because the renderer draws into it. Nulling the
// pointers makes it harmless on an empty canvas, as in the first Build.
void OffscreenCanvas::Release() {
  painter_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

bool OffscreenCanvas::Build(Vec2 size) {
  // Rounded before the range check: 0.4 becomes 0 and is refused, 0.5 becomes 1 and passes.
  const int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
    Log::Error("cannot draw off-screen at " + std::to_string(w) + " x " + std::to_string(h) + " pixels");
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    Log::Error(std::string("cannot draw off-screen: ") + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return false;
  }
  Release();
  surface_ = surface;
  renderer_ = renderer;
  size_ = {static_cast<float>(w), static_cast<float>(h)};
  painter_ = std::make_unique<SdlPainter>(renderer_);
  // The new painter has not been told the folder, so the one kept here is handed on.
  painter_->SetAssetsFolder(assetsFolder_);
  return true;
}

void OffscreenCanvas::SetAssetsFolder(std::string folder) {
  assetsFolder_ = std::move(folder);
  painter_->SetAssetsFolder(assetsFolder_);
}

Painter& OffscreenCanvas::painter() { return *painter_; }

bool OffscreenCanvas::Resize(Vec2 size) {
  // Compared after rounding: 800.4 against 800 is no change, so the drawing and caches stay.
  if (std::lround(size.x) == std::lround(size_.x) && std::lround(size.y) == std::lround(size_.y)) return true;
  return Build(size);
}

RgbaImage OffscreenCanvas::Pixels() const {
  return ReadRendererPixels(renderer_, static_cast<int>(size_.x), static_cast<int>(size_.y));
}

Status OffscreenCanvas::SaveScreenshot(const std::string& path) const {
  return SaveRendererPixels(renderer_, static_cast<int>(size_.x), static_cast<int>(size_.y), path);
}

}  // namespace engine
