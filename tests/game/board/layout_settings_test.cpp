// The camera fit's arithmetic: the board with its margins as large as fits in
// its room, centred there, wherever the room lies on the screen.
#include "game/board/layout_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Rect;
using engine::Vec2;

// Cell (c, r) covers x c..c+1, y r-1..r, so a board of C x R cells spans
// x 0..C and y -1..R-1; with margins of 0.4 at the sides and 0.3 above and
// below, the box to fit is (C + 0.8) x (R + 0.6) around (C / 2, R / 2 - 1).
const Padding kMargins{0.3f, 0.4f, 0.3f, 0.4f};

TEST(LayoutSettings, FitsTheBoxInItsRoomAndCentresItThere) {
  struct Case {
    const char* name;
    int columns, rows;
    Vec2 screen;
    Rect room;
    float size;  // half the view's height in cells
    Vec2 camera;
  };
  const Case cases[] = {
      // 7.8 x 7.6 cells in 500 x 600 pixels: the width decides (500 / 7.8 pixels a cell),
      // the room's centre is the screen's.
      {"width decides", 7, 7, {500, 1000}, {0, 200, 500, 600}, 7.8f, {3.5f, 2.5f}},
      // 7.8 x 12.6 cells: the height decides (600 / 12.6 pixels a cell); the room's
      // centre lies 100 pixels below the screen's, so the camera looks 2.1 cells higher.
      {"height decides", 7, 12, {500, 1000}, {0, 300, 500, 600}, 10.5f, {3.5f, 7.1f}},
      // A room left of the screen's centre by 100 pixels, at 50 pixels a cell
      // (8.8 x 7.6 cells in 440 x 700): the camera looks 2 cells right.
      {"room off to the side", 8, 7, {640, 800}, {0, 50, 440, 700}, 8.f, {6.f, 2.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutSettings::Initialize(c.rows, c.columns, c.screen, c.room, kMargins);
    EXPECT_NEAR(LayoutSettings::OrthographicSize, c.size, 1e-4);
    EXPECT_NEAR(LayoutSettings::CameraPosition.x, c.camera.x, 1e-4);
    EXPECT_NEAR(LayoutSettings::CameraPosition.y, c.camera.y, 1e-4);
    EXPECT_EQ(LayoutSettings::Row, c.rows);
    EXPECT_EQ(LayoutSettings::Column, c.columns);
    EXPECT_FLOAT_EQ(LayoutSettings::Aspect, c.screen.x / c.screen.y);
  }
}

TEST(LayoutSettings, NoRoomKeepsTheDefaultSizeOnTheBoardsCentre) {
  LayoutSettings::Initialize(12, 7, {500, 1000}, {0, 400, 500, 0}, kMargins);
  EXPECT_FLOAT_EQ(LayoutSettings::OrthographicSize, LayoutSettings::DEFAULT_ORTHOGRAPHIC_SIZE);
  EXPECT_NEAR(LayoutSettings::CameraPosition.x, 3.5f, 1e-5);
  EXPECT_NEAR(LayoutSettings::CameraPosition.y, 5.f, 1e-5);
}

}  // namespace
