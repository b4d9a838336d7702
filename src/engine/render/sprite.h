#pragma once
// A sprite is a picture that the backend rasterises and caches: either a
// shape drawn in code (so the game needs no image files to look right) or a
// PNG file under the assets folder. Sprites are values; equal sprites share
// one cached texture.
#include <string>

#include "engine/core/math.h"

namespace engine {

enum class SpriteShape {
  None,         // draws nothing
  Square,       // a filled square
  RoundedRect,  // a filled rectangle with rounded corners (radius: fraction of the shorter side)
  Circle,       // a filled disc
  Ring,         // a circle outline (thickness: fraction of the radius)
  Triangle,     // pointing up
  Diamond,
  Star,
  Glow,   // a disc fading smoothly from opaque at its centre to clear at its edge
  Image,  // the PNG at `path`, relative to the assets folder
};

struct Sprite {
  SpriteShape shape = SpriteShape::None;
  float radius = 0.2f;           // RoundedRect corner radius
  float thickness = 0.2f;        // Ring thickness
  std::string path;              // Image
  Color color = Color::White();  // the shape's own colour before tinting

  // A shape with default settings, or the image at `path` (brace-initialising
  // only the shape leaves `path` out, which -Wextra reports).
  static Sprite Of(SpriteShape shape) {
    Sprite s;
    s.shape = shape;
    return s;
  }
  static Sprite FromImage(std::string path) {
    Sprite s;
    s.shape = SpriteShape::Image;
    s.path = std::move(path);
    return s;
  }

  bool operator==(const Sprite&) const = default;
  bool empty() const { return shape == SpriteShape::None; }
};

}  // namespace engine
