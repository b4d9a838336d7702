/*
 * Turns a sprite's shape into a bitmap of four bytes a pixel, white with the shape in the last
 * byte. RasterizeShape prepares the outline once, then measures a signed distance from each
 * pixel's centre to it, negative inside, and maps that to coverage with a soft edge. Polygons and
 * rounded boxes go through the distance helpers, while circles and rings are measured in place and
 * a glow fades by radius.
 */
#include "engine/render/shape_raster.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Signed distance (in pixels, negative inside) to a closed polygon.
float PolygonDistance(Vec2 p, const Vec2* v, int n) {
  float best = 1e30f;
  bool inside = false;
  // j trails i by one, so the first edge is the one that closes the polygon.
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = v[j], b = v[i];
    const Vec2 e = b - a, w = p - a;
    const float len2 = e.x * e.x + e.y * e.y;
    // Clamping keeps the nearest point on the edge itself; an edge of no length counts as its
    // start point.
    const float t = len2 > 0 ? std::clamp((w.x * e.x + w.y * e.y) / len2, 0.f, 1.f) : 0.f;
    best = std::min(best, (w - e * t).Length());
    // Each edge crossed to the right of p flips the state. An edge passing the first test has a.y
    // != b.y, so the division is never by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside ? -best : best;
}

float RoundedBoxDistance(Vec2 p, Vec2 half, float radius) {
  const float qx = std::abs(p.x) - (half.x - radius), qy = std::abs(p.y) - (half.y - radius);
  const float outside = Vec2(std::max(qx, 0.f), std::max(qy, 0.f)).Length();
  // Half size 10 x 5 with radius 2 gives q = (-8, -3) at the centre, so -3 - 2 = -5, the distance
  // to the nearest side.
  return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

}  // namespace

std::vector<std::uint8_t> RasterizeShape(const Sprite& sprite, int width, int height) {
  if (width <= 0 || height <= 0 || sprite.shape == SpriteShape::None || sprite.shape == SpriteShape::Image) return {};
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const Vec2 centre{w * 0.5f, h * 0.5f};
  const float shorter = std::min(w, h);
  const float outer = shorter * 0.5f;

  std::array<Vec2, 10> poly{};
  int polyCount = 0;
  switch (sprite.shape) {
    case SpriteShape::Triangle:
      poly[0] = {centre.x, 0};
      poly[1] = {w, h};
      poly[2] = {0, h};
      polyCount = 3;
      break;
    case SpriteShape::Diamond:
      poly[0] = {centre.x, 0};
      poly[1] = {w, centre.y};
      poly[2] = {centre.x, h};
      poly[3] = {0, centre.y};
      polyCount = 4;
      break;
    case SpriteShape::Star: {
      // A five-pointed star, first point straight up; the inner radius makes
      // the edges of opposite points line up.
      const float inner = 0.381966f;
      for (int i = 0; i < 10; ++i) {
        const float a = (-90.f + 36.f * static_cast<float>(i)) * kDegToRad;
        const float r = (i % 2 == 0) ? 1.f : inner;
        poly[static_cast<std::size_t>(i)] = {centre.x + std::cos(a) * r * w * 0.5f,
                                             centre.y + std::sin(a) * r * h * 0.5f};
      }
      polyCount = 10;
      break;
    }
    default:
      break;
  }

  // At most half the shorter side, so the box less its radius never turns negative.
  const float cornerRadius = std::clamp(sprite.radius, 0.f, 0.5f) * shorter;
  const float ringInner = outer * (1.f - std::clamp(sprite.thickness, 0.f, 1.f));
  // Circles stretch with the rect: measure them in a space where it is square.
  const float sx = shorter / w, sy = shorter / h;

  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const Vec2 d = p - centre;
      // Square keeps this value, which gives full coverage everywhere.
      float dist = -1e30f;
      switch (sprite.shape) {
        case SpriteShape::Square:
          break;
        case SpriteShape::RoundedRect:
          dist = RoundedBoxDistance(d, centre, cornerRadius);
          break;
        case SpriteShape::Circle:
        case SpriteShape::Glow:
          dist = Vec2(d.x * sx, d.y * sy).Length() - outer;
          break;
        case SpriteShape::Ring: {
          const float r = Vec2(d.x * sx, d.y * sy).Length();
          // Negative only between the two circles.
          dist = std::max(r - outer, ringInner - r);
          break;
        }
        default:
          dist = PolygonDistance(p, poly.data(), polyCount);
          break;
      }
      // A centre right on the edge gets 0.5; half a pixel further in gives 1, further out 0.
      float coverage = std::clamp(0.5f - dist, 0.f, 1.f);
      if (sprite.shape == SpriteShape::Glow) {
        // Smooth at both ends: no ring shows where the fade starts or stops.
        const float t = std::clamp(1.f - Vec2(d.x * sx, d.y * sy).Length() / outer, 0.f, 1.f);
        coverage = t * t * (3 - 2 * t);
      }
      out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 + 3] =
          static_cast<std::uint8_t>(std::lround(coverage * 255.f));
    }
  }
  return out;
}

}  // namespace engine
