/*
 * On each update, compares the screen size with LayoutSettings::ScreenSize and, when they differ,
 * places and sizes the grid's camera again.
 */
#include "game/board/board_refit.h"

#include "engine/input/input.h"
#include "game/board/grid_manager.h"
#include "game/board/layout_settings.h"

void BoardRefit::Update() {
  GridManager* grid = _gridManager.get();
  if (!grid) return;
  const engine::Vec2 screen = services().input->screenSize();
  if (screen == LayoutSettings::ScreenSize) return;
  grid->SetCameraPosition();
  grid->SetCameraSize();
}
