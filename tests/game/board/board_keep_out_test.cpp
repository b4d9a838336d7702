// The room the interface leaves to the board: between the marked elements of
// the screen's upper half and those of its lower half, hidden ones included.
#include "game/board/board_keep_out.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/expect_rect.h"
#include "engine/ui/ui_rect.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

using ui_test::ExpectRect;

class BoardRoom : public ::testing::Test {
 protected:
  engine::Runtime rt{{}, nullptr, nullptr};
  GameObject& canvas = rt.world().CreateObject("canvas");

  BoardRoom() { canvas.AddComponent<engine::Canvas>(); }

  // A box at (x, y) of w x h reference pixels from the canvas's top-left.
  GameObject& Box(Rect r, bool marked = true) {
    GameObject& o = rt.world().CreateObject("box", &canvas);
    auto& rect = o.AddComponent<engine::UIRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = {r.x, r.y};
    rect.sizeDelta = {r.w, r.h};
    if (marked) o.AddComponent<BoardKeepOut>();
    return o;
  }
};

TEST_F(BoardRoom, LiesBetweenTheLowestTopElementAndTheHighestBottomOne) {
  Box({30, 30, 1020, 170});         // a top bar
  Box({30, 215, 1020, 110});        // a row under it: the lower edge counts
  Box({30, 1640, 820, 240});        // a bottom bar
  Box({866, 1675, 170, 170});       // a button beside it, lower: the bar's top counts
  Box({0, 800, 1080, 100}, false);  // not marked: the board may lie under it
  ExpectRect(BoardArea(rt.world(), {1080, 1920}), {0, 325, 1080, 1315});
  // Half the size: half the pixels.
  ExpectRect(BoardArea(rt.world(), {540, 960}), {0, 162.5f, 540, 657.5f});
}

TEST_F(BoardRoom, CountsHiddenElementsWhereTheyArePlaced) {
  Box({30, 30, 1020, 170});
  GameObject& row = Box({30, 215, 1020, 110});
  GameObject& bar = Box({30, 1640, 820, 240});
  row.SetActive(false);
  canvas.SetActive(false);
  ExpectRect(BoardArea(rt.world(), {1080, 1920}), {0, 325, 1080, 1315});
  bar.SetActive(false);
  ExpectRect(BoardArea(rt.world(), {1080, 1920}), {0, 325, 1080, 1315});
}

TEST_F(BoardRoom, IsTheWholeScreenWhenTheInterfaceLeavesNone) {
  EXPECT_EQ(BoardArea(rt.world(), {1080, 1920}), (Rect{0, 0, 1080, 1920}));  // nothing marked
  Box({0, 0, 1080, 900});
  Box({0, 880, 1080, 1040});  // overlaps the top one
  EXPECT_EQ(BoardArea(rt.world(), {1080, 1920}), (Rect{0, 0, 1080, 1920}));
}

}  // namespace
