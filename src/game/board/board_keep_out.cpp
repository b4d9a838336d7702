/*
 * Works out the screen rectangle left to the board. It starts from the whole screen, with y
 * growing downwards, and each marked element can only pull one edge inwards, so the order they are
 * found in does not matter.
 */
#include "game/board/board_keep_out.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"

// Whole numbers on both sides for whole pixel sizes: exactly 6:5 is landscape.
bool IsLandscape(engine::Vec2 screenSize) {
  // A 1200 by 1000 screen gives 6000 on both sides and is landscape; a height of zero is portrait.
  return screenSize.y > 0 && screenSize.x * kLandscapeHeight >= screenSize.y * kLandscapeWidth;
}

engine::Rect BoardArea(const engine::World& world, engine::Vec2 screenSize) {
  const bool landscape = IsLandscape(screenSize);
  const float middleX = screenSize.x * 0.5f, middleY = screenSize.y * 0.5f;
  float top = 0, bottom = screenSize.y, left = 0, right = screenSize.x;
  for (const BoardKeepOut* element : world.FindObjectsOfType<BoardKeepOut>(true)) {
    const engine::UIRect* rect = element->gameObject().GetComponent<engine::UIRect>();
    if (!rect) continue;
    const engine::Rect r = rect->ScreenRect(screenSize);
    const bool acrossTheMiddle = r.x < middleX && middleX < r.x + r.w;
    if (landscape && !acrossTheMiddle) {
      if (r.x + r.w * 0.5f < middleX)
        left = std::max(left, r.x + r.w);
      else
        right = std::min(right, r.x);
    } else if (r.y + r.h * 0.5f < middleY) {
      top = std::max(top, r.y + r.h);
    } else {
      bottom = std::min(bottom, r.y);
    }
  }
  // The tighter side sets both: on a width of 1000 with left 200 and right 900, the half is 300
  // and the board gets 200 to 800.
  const float halfWidth = std::min(middleX - left, right - middleX);
  if (bottom <= top || halfWidth <= 0) return {0, 0, screenSize.x, screenSize.y};
  return {middleX - halfWidth, top, 2 * halfWidth, bottom - top};
}
