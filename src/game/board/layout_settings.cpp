#include "game/board/layout_settings.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "game/board/board_keep_out.h"
#include "game/board/item_look.h"

void LayoutSettings::Initialize(int row, int column, engine::Vec2 screenSize, engine::Rect area, ::Padding padding) {
  Row = row;
  Column = column;
  ScreenSize = screenSize;
  Aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.f;
  Area = area;
  Padding = padding;
  // The cells in world units (cell (c, r) covers the square around its
  // position + kCellCentreOffset) with the margins around them.
  const float left = board_look::kCellCentreOffset.x - 0.5f - padding.left;
  const float bottom = board_look::kCellCentreOffset.y - 0.5f - padding.bottom;
  const float width = static_cast<float>(column) + padding.left + padding.right;
  const float height = static_cast<float>(row) + padding.bottom + padding.top;
  const engine::Vec2 centre{left + width * 0.5f, bottom + height * 0.5f};
  const float pixelsPerUnit = std::min(area.w / width, area.h / height);
  if (!(pixelsPerUnit > 0)) {
    OrthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
    CameraPosition = centre;
    return;
  }
  OrthographicSize = screenSize.y / (2 * pixelsPerUnit);
  // The camera looks at the screen's centre; the board's centre goes to the area's.
  const engine::Vec2 areaCentre{area.x + area.w * 0.5f, area.y + area.h * 0.5f};
  CameraPosition = {centre.x - (areaCentre.x - screenSize.x * 0.5f) / pixelsPerUnit,
                    centre.y + (areaCentre.y - screenSize.y * 0.5f) / pixelsPerUnit};
}

void LayoutSettings::FitToScreen(int row, int column, const engine::Camera& camera, ::Padding padding) {
  const engine::Vec2 screen = camera.screenSize();
  Initialize(row, column, screen, BoardArea(camera.gameObject().world(), screen), padding);
}
