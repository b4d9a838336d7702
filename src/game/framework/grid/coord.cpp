#include "game/framework/grid/coord.h"

#include <cmath>

namespace Tarn {

std::size_t Coord::GetHashCode() const {
  // Mixes both parts so that (x, y) and (y, x) hash apart.
  const std::size_t hx = std::hash<int>{}(x), hy = std::hash<int>{}(y);
  return hx ^ (hy + 0x9e3779b97f4a7c15ull + (hx << 6) + (hx >> 2));
}

std::string Coord::ToString() const { return "Coord = X: " + std::to_string(x) + ", Y: " + std::to_string(y); }

float Coord::Distance(Coord a, Coord b) {
  const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace Tarn
