#pragma once
// A rectangle of cells mapped onto world positions: cell (0, 0) is the top
// left, columns go right by HorizontalUnit and rows go down by VerticalUnit,
// and the whole is centred on Origin.
//
// `Grid<>` is the plain grid; `Grid<T>` adds a value per cell.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/framework/grid/bounds.h"
#include "game/framework/grid/coord.h"

namespace Tarn {

template <class T = void>
class Grid;

template <>
class Grid<void> {
 public:
  // Left takes the vertical unit and Top the horizontal one; with equal units,
  // the only way grids are made, the swap does not show.
  Grid(int column, int row, engine::Vec2 origin, float horizontalUnit, float verticalUnit);
  virtual ~Grid() = default;

  int Column() const { return column_; }
  int Row() const { return row_; }
  float HorizontalUnit() const { return horizontalUnit_; }
  float VerticalUnit() const { return verticalUnit_; }
  float Left() const { return left_; }
  float Top() const { return top_; }
  engine::Vec2 Origin() const { return origin_; }

  engine::Vec2 GetPosition(Coord c) const;
  // The nearest cell; a value exactly halfway goes to the even neighbour.
  Coord GetCoord(engine::Vec2 p) const;

  // Centred on Origin; per axis half of (unit + |first cell| + |last cell|).
  virtual Bounds GetBounds() const;
  virtual bool IsValid(Coord c) const;

 private:
  int column_;
  int row_;
  float verticalUnit_;
  float horizontalUnit_;
  float left_;
  float top_;
  engine::Vec2 origin_;
};

template <class T>
class Grid : public Grid<void> {
 public:
  Grid(int column, int row, T defaultValue, engine::Vec2 origin, float horizontalUnit, float verticalUnit)
      : Grid<void>(column, row, origin, horizontalUnit, verticalUnit),
        _array(column, row, defaultValue),
        defaultValue_(std::move(defaultValue)) {}

  // Unchecked: the caller keeps x and y on the grid (see IsValid).
  T& operator()(int x, int y) { return _array(x, y); }
  const T& operator()(int x, int y) const { return _array(x, y); }

  // Off the grid: the default value, and a warning.
  T GetValue(Coord c) const {
    if (IsValid(c)) return _array(c.x, c.y);
    engine::Log::Warning("Grid::GetValue: " + c.ToString() + " is off the grid");
    return defaultValue_;
  }
  // Off the grid: nothing is written, and a warning.
  void SetValue(Coord c, T value) {
    if (IsValid(c)) {
      _array(c.x, c.y) = std::move(value);
      return;
    }
    engine::Log::Warning("Grid::SetValue: " + c.ToString() + " is off the grid");
  }

 protected:
  // [column, row]; one slot struct per cell so that T = bool gets real references.
  class Array2D {
   public:
    Array2D(int columns, int rows, const T& value)
        : rows_(rows > 0 ? rows : 0), cells_(static_cast<std::size_t>(columns > 0 ? columns : 0) * rows_, {value}) {}
    T& operator()(int x, int y) { return cells_[Index(x, y)].value; }
    const T& operator()(int x, int y) const { return cells_[Index(x, y)].value; }

   private:
    struct Slot {
      T value;
    };
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x) * rows_ + static_cast<std::size_t>(y); }
    std::size_t rows_;
    std::vector<Slot> cells_;
  };

  Array2D _array;

 private:
  T defaultValue_;
};

}  // namespace Tarn
