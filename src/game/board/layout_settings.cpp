#include "game/board/layout_settings.h"

void LayoutSettings::Initialize(int row, int column, float aspect, ::Padding padding) {
  Row = row;
  Column = column;
  Aspect = aspect;
  Padding = padding;
  constexpr float D = DEFAULT_ORTHOGRAPHIC_SIZE;
  float size = (padding.left + padding.right + static_cast<float>(column)) / (2 * aspect);
  if (2 * size - (size / D) * (padding.top + padding.bottom) < static_cast<float>(row))
    size = D * (static_cast<float>(row) * 0.5f) / ((2 * D - (padding.top + padding.bottom)) * 0.5f);
  OrthographicSize = size;
}
