// The fall: the board arrays show the landing cells at once, the picture
// bounces down in 0.11 s and ends exactly on the landing row.
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace {

using board_test::BoardFixture;
using board_test::LevelJson;
using board_test::Shape;

// Falls are told apart here by two readings: the board cells, which change inside the call, and Y,
// the drawn height of the origin, which only follows as frames run.
class BoardFall : public BoardFixture {
 protected:
  void SetUp() override {
    WriteLevel(1, LevelJson(7, 8, {}));
    StartScene();
  }
  float Y(const DraggableItemContainer& c) const { return c.gameObject().position().y; }
};

// The L fills (0, 7), (1, 7) and (1, 6), above a single at (1, 0). Its lower item can sink to row
// 1 only, which puts the origin at 1 + 1 = 2, although column 0 is free to the floor.
TEST_F(BoardFall, AFallRegistersAtOnceAndEndsOnItsLandingRow) {
  Place(Shape(1, 1, {{0, 0}}), 1, 0);
  DraggableItemContainer& ell = Place(Shape(2, 2, {{0, 0}, {1, 0}, {1, -1}}), 0, 7);
  SettleSetup();
  ASSERT_TRUE(Occupied(1, 6));

  ell.MoveDownPosition();
  EXPECT_EQ(ell.TargetPos, 2);
  // The cells change at once, before anything has moved on screen.
  EXPECT_FALSE(Occupied(0, 7));
  EXPECT_FALSE(Occupied(1, 7));
  EXPECT_FALSE(Occupied(1, 6));
  EXPECT_EQ(ItemAt(0, 2), ell.DraggableItems()[0].get());
  EXPECT_EQ(ItemAt(1, 2), ell.DraggableItems()[1].get());
  EXPECT_EQ(ItemAt(1, 1), ell.DraggableItems()[2].get());
  EXPECT_EQ(ell.DraggableItems()[2]->StartPositionY, 1.f);
  // No frame has run since the call, so the picture is still on its old row.
  EXPECT_EQ(Y(ell), 7.f);
  EXPECT_TRUE(ell.FallTween().IsActive());

  rt.StepFrames(3);  // half way: bouncing down, never past the landing row
  EXPECT_LT(Y(ell), 7.f);
  EXPECT_GE(Y(ell), 2.f);
  // With the three frames before, about 0.16 s have passed, more than the 0.11 s the fall takes,
  // so exact equality can be asked for.
  rt.StepSeconds(0.11);
  EXPECT_EQ(ell.gameObject().position(), engine::Vec3(0, 2, 0));
  EXPECT_EQ(ell.StartPosition, engine::Vec3(0, 2, 0));
  EXPECT_FALSE(ell.FallTween().IsActive());
}

TEST_F(BoardFall, TheFallRunsOnGameTime) {
  DraggableItemContainer& single = Place(Shape(1, 1, {{0, 0}}), 3, 5);
  SettleSetup();
  // The clock stops only after the set-up, so the fall alone is held. Half a second is several
  // times its length and still moves nothing.
  rt.time().timeScale = 0;
  single.MoveDownPosition();
  rt.StepSeconds(0.5);
  EXPECT_EQ(Y(single), 5.f);
  EXPECT_TRUE(Occupied(3, 0)) << "registered at its landing cell all the same";
  rt.time().timeScale = 1;
  rt.StepSeconds(0.2);
  EXPECT_EQ(Y(single), 0.f);
}

TEST_F(BoardFall, AContainerAtRestDoesNotFall) {
  DraggableItemContainer& single = Place(Shape(1, 1, {{0, 0}}), 3, 0);
  // The bar has support under its left half only: (4, 0) is empty, and one blocked item has to
  // hold the whole shape.
  DraggableItemContainer& onTop = Place(Shape(2, 1, {{0, 0}, {1, 0}}), 3, 1);
  SettleSetup();
  for (DraggableItemContainer* c : {&single, &onTop}) {
    const engine::Vec3 before = c->gameObject().position();
    c->MoveDownPosition();
    EXPECT_FALSE(c->FallTween().IsActive());
    rt.StepFrames(10);
    EXPECT_EQ(c->gameObject().position(), before);
  }
  EXPECT_TRUE(Occupied(3, 0));
  EXPECT_TRUE(Occupied(3, 1));
  EXPECT_TRUE(Occupied(4, 1));
}

TEST_F(BoardFall, ASecondFallFirstEndsTheFirstOnItsLandingRow) {
  DraggableItemContainer& floor = Place(Shape(1, 1, {{0, 0}}), 2, 0);
  DraggableItemContainer& faller = Place(Shape(1, 1, {{0, 0}}), 2, 8);
  SettleSetup();
  faller.MoveDownPosition();
  ASSERT_EQ(faller.TargetPos, 1);
  // Two frames are about 0.03 s, so the first fall is still running when its support goes.
  rt.StepFrames(2);
  ASSERT_GT(Y(faller), 1.f);

  // The item below goes; a second fall lands the first one, then goes on down.
  floor.RemoveDraggableItems(floor.DraggableItems()[0].get());
  // The floor item has to leave before this call, because the scan inside it reads the board: with
  // (2, 0) still taken the target would be row 1 again.
  faller.MoveDownPosition();
  EXPECT_EQ(Y(faller), 1.f) << "put on the first fall's landing row";
  EXPECT_EQ(faller.StartPosition, engine::Vec3(2, 1, 0));
  EXPECT_EQ(faller.TargetPos, 0);
  EXPECT_FALSE(Occupied(2, 1));
  EXPECT_EQ(ItemAt(2, 0), faller.DraggableItems()[0].get());
  // The 0.12 s count from the second call, which starts a full fall of its own.
  rt.StepSeconds(0.12);
  EXPECT_EQ(Y(faller), 0.f);
  EXPECT_EQ(faller.StartPosition, engine::Vec3(2, 0, 0));
}

TEST_F(BoardFall, ASecondFallWithNothingNewEndsOnTheSameRow) {
  DraggableItemContainer& faller = Place(Shape(1, 1, {{0, 0}}), 5, 6);
  SettleSetup();
  faller.MoveDownPosition();
  rt.StepFrames(2);
  faller.MoveDownPosition();
  // The second call completes the first fall and finds no lower row, so no new tween starts and
  // the height is final without another frame.
  EXPECT_EQ(Y(faller), 0.f);
  EXPECT_FALSE(faller.FallTween().IsActive());
  EXPECT_TRUE(Occupied(5, 0));
}

}  // namespace
