#pragma once
// A cell coordinate of a Grid: column x, row y (rows count downwards on screen).
#include <cstddef>
#include <functional>
#include <string>

namespace Tarn {

struct Coord {
  int x = 0;
  int y = 0;

  constexpr Coord() = default;
  constexpr Coord(int _x, int _y) : x(_x), y(_y) {}

  static const Coord zero;
  static const Coord one;
  static const Coord up;
  static const Coord down;
  static const Coord left;
  static const Coord right;
  static const Coord Default;  // (-1, -1): no cell

  constexpr bool Equals(const Coord& other) const { return x == other.x && y == other.y; }
  std::size_t GetHashCode() const;
  std::string ToString() const;  // "Coord = X: 2, Y: 3"
  static float Distance(Coord a, Coord b);

  // Sums and products wrap around on overflow instead of being undefined.
  constexpr Coord operator*(int factor) const { return {Wrap(1LL * x * factor), Wrap(1LL * y * factor)}; }
  constexpr Coord operator+(Coord o) const { return {Wrap(1LL * x + o.x), Wrap(1LL * y + o.y)}; }
  constexpr bool operator==(const Coord& o) const { return Equals(o); }
  constexpr bool operator!=(const Coord& o) const { return !Equals(o); }

 private:
  static constexpr int Wrap(long long v) { return static_cast<int>(static_cast<unsigned>(v)); }
};

inline constexpr Coord Coord::zero{0, 0};
inline constexpr Coord Coord::one{1, 1};
inline constexpr Coord Coord::up{0, 1};
inline constexpr Coord Coord::down{0, -1};
inline constexpr Coord Coord::left{-1, 0};
inline constexpr Coord Coord::right{1, 0};
inline constexpr Coord Coord::Default{-1, -1};

}  // namespace Tarn

template <>
struct std::hash<Tarn::Coord> {
  std::size_t operator()(const Tarn::Coord& c) const { return c.GetHashCode(); }
};
