#pragma once
// Drawing with no window and no video system: the SDL painter over a software
// renderer on a memory surface. Serves headless screenshots.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/sdl/png_file.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Painter;
class SdlPainter;

class OffscreenCanvas {
 public:
  // nullptr (with one line on the log) when the surface cannot be made.
  static std::unique_ptr<OffscreenCanvas> Create(Vec2 size);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  Painter& painter();
  Vec2 size() const { return size_; }
  // A new, blank surface of another size; caches are rebuilt. False keeps the old one.
  bool Resize(Vec2 size);
  // Where image sprites' relative paths are read from (kept across resizes).
  void SetAssetsFolder(std::string folder);

  // What has been drawn so far, opaque.
  RgbaImage Pixels() const;
  Status SaveScreenshot(const std::string& path) const;

 private:
  OffscreenCanvas() = default;
  bool Build(Vec2 size);
  void Release();

  Vec2 size_;
  std::string assetsFolder_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPainter> painter_;
};

}  // namespace engine
