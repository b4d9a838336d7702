// How far a container may slide along its row, and the row it comes to rest
// on when it falls straight down.
#include <gtest/gtest.h>

#include <array>

#include "board_fixture.h"

namespace {

using board_test::BoardFixture;
using board_test::LevelJson;
using board_test::Shape;
using Cells = std::vector<std::pair<int, int>>;

class BoardScan : public BoardFixture {
 protected:
  void SetUp() override {
    WriteLevel(1, LevelJson(7, 8, {}));
    StartScene();
  }
  // Other containers' items, one per cell.
  void Block(const Cells& cells) {
    // Each blocker is a container of its own, so it stops nothing until SettleSetup has registered
    // it; tests call Block before that.
    for (auto [c, r] : cells) Place(Shape(1, 1, {{0, 0}}), c, r);
  }
  // As a finger-down sets them before the sideways scans.
  void Take(DraggableItemContainer& container) {
    // On the seven columns used here the limits become 0 and 6, whatever an earlier scan left in
    // them.
    container.SetMaxX(grid->width() - 1);
    container.SetMinX(0);
  }
};

TEST_F(BoardScan, SidewaysReachOnASevenColumnRow) {
  struct Case {
    const char* name;
    Cells shape;  // a one-row shape
    int originX;
    Cells blockers;
    // The expected origin columns, not the outermost cells. Three items on a free row reach 7 - 3
    // = 4; with a blocker at column 5 their last cell stops at 4, so the origin stops at 2.
    int left, right;
  };
  const Case cases[] = {
      {"three items, blocked at column 0", {{0, 0}, {1, 0}, {2, 0}}, 2, {{0, 3}}, 1, 4},
      {"two items, free to the right", {{0, 0}, {1, 0}}, 2, {{0, 3}}, 1, 5},
      {"free to both edges", {{0, 0}, {1, 0}, {2, 0}}, 2, {}, 0, 4},
      {"blocked on both sides", {{0, 0}, {1, 0}, {2, 0}}, 1, {{5, 3}}, 0, 2},
      {"wedged between neighbours", {{0, 0}}, 3, {{2, 3}, {4, 3}}, 3, 3},
      {"other rows do not matter", {{0, 0}, {1, 0}}, 3, {{0, 2}, {6, 4}, {2, 2}}, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block(c.blockers);
    DraggableItemContainer& container = Place(Shape(static_cast<int>(c.shape.size()), 1, c.shape), c.originX, 3);
    SettleSetup();
    Take(container);
    EXPECT_EQ(container.GetLeftPositionInfo(), c.left);
    EXPECT_EQ(container.GetRightPositionInfo(), c.right);
    // The cases share one scene, and blockers left from one would narrow the reach in the next.
    // The frame lets the restart take effect before new pieces are placed.
    grid->RestartLevel();
    rt.StepFrames(1);
  }
}

TEST_F(BoardScan, EachRowOfATwoRowShapeLimitsItsReach) {
  // The L: top row (0,0); bottom row (0,-1), (1,-1); origin (2, 4).
  Block({{0, 4}, {6, 3}});
  // The tighter row decides on each side. To the left the lower row could reach column 0, but the
  // top item stops at 1. To the right the top item could reach 6, but the lower right item stops
  // at 5, which puts the origin at 4.
  DraggableItemContainer& ell = Place(Shape(2, 2, {{0, 0}, {0, -1}, {1, -1}}), 2, 4);
  SettleSetup();
  Take(ell);
  EXPECT_EQ(ell.GetLeftPositionInfo(), 1);   // the top item meets (0, 4)
  EXPECT_EQ(ell.GetRightPositionInfo(), 4);  // the lower right item meets (6, 3)
}

TEST_F(BoardScan, DownScanOfTheL) {
  // Items at local (0, 0), (1, 0) and (1, -1), origin (0, 6).
  struct Case {
    const char* name;
    Cells blockers;
    int restingRow;
    std::vector<std::array<int, 2>> blocked;  // landing row, local y
  };
  // An item asks for the origin row "landing row minus local y", and the highest wins. In the
  // first case that is 4, 2 and 2 + 1 = 3, so 4. In the second all land on row 2, and the lower
  // item asks for 3. The upper item of column 1 also reports 2: its own container's item below
  // does not block it.
  const Case cases[] = {
      {"the higher landing wins", {{0, 3}, {1, 1}}, 4, {{4, 0}, {2, 0}, {2, -1}}},
      {"a tie goes to the lower item", {{0, 1}, {1, 1}}, 3, {{2, 0}, {2, 0}, {2, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block(c.blockers);
    DraggableItemContainer& ell = Place(Shape(2, 2, {{0, 0}, {1, 0}, {1, -1}}), 0, 6);
    SettleSetup();
    EXPECT_EQ(ell.GetDownPositionInfo(), c.restingRow);
    // The pairs stand in the order of the shape's items and are those of the scan just made.
    EXPECT_EQ(ell.DirtyPosArray(), c.blocked);
    EXPECT_TRUE(ell.CheckMoveDown());
    EXPECT_EQ(ell.TargetPos, c.restingRow);
    grid->RestartLevel();
    rt.StepFrames(1);
  }
}

TEST_F(BoardScan, OverEmptyColumnsTheShapeRestsOnTheFloor) {
  DraggableItemContainer& bar = Place(Shape(3, 1, {{0, 0}, {1, 0}, {2, 0}}), 0, 7);
  DraggableItemContainer& square = Place(Shape(2, 2, {{0, 0}, {1, 0}, {0, -1}, {1, -1}}), 4, 8);
  DraggableItemContainer& resting = Place(Shape(1, 1, {{0, 0}}), 6, 0);
  SettleSetup();
  EXPECT_EQ(bar.GetDownPositionInfo(), 0);
  // The lower items have local y -1, so the origin has to stay on row 1 for them to lie on row 0.
  EXPECT_EQ(square.GetDownPositionInfo(), 1);
  // An item that meets nothing leaves a pair of zeros, even the lower ones whose local y is -1.
  EXPECT_EQ(square.DirtyPosArray(), (std::vector<std::array<int, 2>>(4, {0, 0}))) << "nothing blocked";
  EXPECT_FALSE(resting.CheckMoveDown());
  EXPECT_EQ(resting.TargetPos, 0);
}

}  // namespace
