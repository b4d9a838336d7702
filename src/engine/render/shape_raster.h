#pragma once
// Rasterises a code-drawn sprite shape into white RGBA pixels whose alpha is
// the anti-aliased coverage, so one texture serves every tint. The shape fills
// the whole width x height (a rounded rectangle keeps round corners at any
// aspect; the other shapes stretch with the rect).
#include <cstdint>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

// Row-major RGBA, 4 bytes per pixel, top row first. Empty for Image and None
// shapes or a non-positive size.
std::vector<std::uint8_t> RasterizeShape(const Sprite& sprite, int width, int height);

}  // namespace engine
