/*
 * Converts between cells and world positions using the left and top offsets fixed at construction,
 * and tests whether a cell lies on the grid.
 */
#include "game/framework/grid/grid.h"

#include <cmath>
#include <limits>

namespace Tarn {
namespace {

// Half-to-even rounding; a value beyond int (or NaN) gives int's lowest value.
int NearestInt(float v) {
  const double r = std::nearbyint(static_cast<double>(v));
  // Written as a negated range test so that NaN, which fails every comparison, is caught too;
  // casting such a value to int would be undefined.
  if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

}  // namespace

Grid<void>::Grid(int column, int row, engine::Vec2 origin, float horizontalUnit, float verticalUnit)
    : column_(column),
      row_(row),
      verticalUnit_(verticalUnit),
      horizontalUnit_(horizontalUnit),
      left_(-(column * 0.5f - verticalUnit * 0.5f)),
      top_(row * 0.5f - horizontalUnit * 0.5f),
      origin_(origin) {}

engine::Vec2 Grid<void>::GetPosition(Coord c) const {
  // Rows are subtracted because they count downwards: with 3 rows, unit 1 and origin 0, top is 1,
  // so row 0 lies at y = 1 and row 2 at y = -1.
  return {left_ + horizontalUnit_ * c.x + origin_.x, top_ - verticalUnit_ * c.y + origin_.y};
}

// The result is not clamped, so a point outside gives a cell that IsValid rejects.
Coord Grid<void>::GetCoord(engine::Vec2 p) const {
  return {NearestInt((p.x - origin_.x) / horizontalUnit_ - left_),
          NearestInt(top_ - (p.y - origin_.y) / verticalUnit_)};
}

Bounds Grid<void>::GetBounds() const {
  const engine::Vec2 first = GetPosition({0, 0});
  const engine::Vec2 last = GetPosition({column_ - 1, row_ - 1});
  const float extentX = (horizontalUnit_ + std::abs(first.x) + std::abs(last.x)) / 2;
  const float extentY = (verticalUnit_ + std::abs(first.y) + std::abs(last.y)) / 2;
  return {{origin_.x, origin_.y, 0}, {extentX, extentY, 0}};
}

bool Grid<void>::IsValid(Coord c) const { return c.x >= 0 && c.x < column_ && c.y >= 0 && c.y < row_; }

}  // namespace Tarn
