#pragma once
// Fits the orthographic camera to a grid of cells: wide enough for the columns
// plus the side margins, tall enough for the rows between the top and bottom
// margins (which grow with the camera size). Keeps its last results.
#include "game/board/padding.h"

class LayoutSettings {
 public:
  static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5;

  static void Initialize(int row, int column, float aspect, Padding padding);

  static inline float Aspect = 0;
  static inline float OrthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
  static inline int Row = 0;
  static inline int Column = 0;
  static inline ::Padding Padding{};
};
