/*
 * Starts from the full height of the screen and narrows it by each marked element's rectangle,
 * with y growing downwards.
 */
#include "game/board/board_keep_out.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"

engine::Rect BoardArea(const engine::World& world, engine::Vec2 screenSize) {
  float top = 0, bottom = screenSize.y;
  for (const BoardKeepOut* element : world.FindObjectsOfType<BoardKeepOut>(true)) {
    const engine::UIRect* rect = element->gameObject().GetComponent<engine::UIRect>();
    if (!rect) continue;
    const engine::Rect r = rect->ScreenRect(screenSize);
    // An element at y 0 and 100 high on a 1000-high screen has its centre at 50, so top becomes
    // 100.
    if (r.y + r.h * 0.5f < screenSize.y * 0.5f)
      top = std::max(top, r.y + r.h);
    else
      bottom = std::min(bottom, r.y);
  }
  if (bottom <= top) return {0, 0, screenSize.x, screenSize.y};
  return {0, top, screenSize.x, bottom - top};
}
