// The drag gesture: the room a container may use, the snapping clicks, the
// release onto a whole column, the move it costs, and a container held while
// input is switched off.
#include "engine/touch/finger_select.h"
#include "engine/touch/touch_input.h"
#include "game/turn/turn_fixture.h"

namespace turn_test {
namespace {

using engine::HapticPreset;

// A three-wide piece at columns 2..4 of row 0 with another piece at column 0:
// its origin may use columns 1 to 4. The finger takes its left item, half a
// cell right of the origin.
LevelSpec RoomLevel() {
  LevelSpec level;
  level.pieces = {Piece{kI3, 2, 0, {0, 1, 2}}, Single(0, 0, 3)};
  return level;
}

class DragTest : public TurnTest {};

TEST_F(DragTest, FollowsTheFingerWithinItsRoomAndClicksOncePerApproach) {
  Play(RoomLevel());
  DraggableItemContainer* piece = ContainerAt(2, 0);
  ASSERT_NE(piece, nullptr);
  h.Down(2, 0);
  EXPECT_EQ(Haptics(HapticPreset::MediumImpact), 2);
  EXPECT_EQ(Sounds(SoundTypes::FingerDown), 1);
  EXPECT_EQ(Sounds(SoundTypes::Snap), 1) << "the session's first drag clicks as the piece is taken";
  EXPECT_EQ(h.ItemAt(2, 0), nullptr) << "a held piece is off the board";
  EXPECT_EQ(h.ItemAt(4, 0), nullptr);

  struct Step {
    float pointerX;  // finger x; the origin would be half a cell to its left
    float expectedX;
    int snaps;  // Snap sounds so far
    const char* why;
  };
  const Step steps[] = {
      {3.3f, 2.8f, 1, "2.8 is 0.8 from the column it stood on"},
      {3.35f, 3.0f, 2, "within 0.2 of column 3, the snap point of 2.8: one click"},
      {3.45f, 3.0f, 2, "still near column 3: no second click"},
      {3.8f, 3.3f, 2, "0.3 away: follows the finger again"},
      {3.4f, 3.0f, 3, "back within 0.2: a new approach clicks again"},
      {6.5f, 3.0f, 3, "past the room's right end (4): the frame is ignored"},
      {4.3f, 3.8f, 3, "inside the room again"},
      {4.45f, 4.0f, 4, "clicks onto column 4"},
      {1.2f, 4.0f, 4, "left of the room (1): ignored"},
      {0.3f, 4.0f, 4, "left of the board: ignored"},
      {1.6f, 1.1f, 4, "inside the room"},
  };
  for (const Step& step : steps) {
    h.MoveTo(step.pointerX);
    EXPECT_NEAR(piece->gameObject().position().x, step.expectedX, 1e-3) << step.why;
    EXPECT_FLOAT_EQ(piece->gameObject().position().y, 0) << step.why;
    EXPECT_EQ(Sounds(SoundTypes::Snap), step.snaps) << step.why;
  }
  EXPECT_EQ(Haptics(HapticPreset::MediumImpact), 1 + 4) << "every click comes with its preset";
}

// The pick-up click: _isSnapped keeps what the last drag left, so
// a piece clicks as it is taken unless the previous drag ended snapped.
class PickUpClick : public DragTest {
 protected:
  // The sounds since the feedback was last cleared, in order.
  std::vector<std::string> SoundNames() {
    std::vector<std::string> names;
    for (const auto& record : rt().audio().records())
      if (const auto type = SoundTypeOfClip(record.clip)) names.emplace_back(SoundTypeName(*type));
    return names;
  }
};

TEST_F(PickUpClick, TheFirstDragOfASessionClicksAsThePieceIsTaken) {
  Play(RoomLevel());
  h.Down(2, 0);
  EXPECT_EQ(SoundNames(), (std::vector<std::string>{"FingerDown", "Snap"}));
  EXPECT_EQ(Haptics(HapticPreset::MediumImpact), 2) << "each with its preset";
  EXPECT_EQ(h.ItemAt(2, 0), nullptr) << "held off the board";
  h.Up();
  ASSERT_TRUE(h.Settle());
  EXPECT_EQ(ui().MoveCounter(), 20) << "taken and put back: no move";
}

TEST_F(PickUpClick, AfterAReleaseOnAColumnThePieceIsTakenWithoutAClick) {
  Play(RoomLevel());
  h.Drag(2, 0, 3);  // ends standing on column 3: snapped
  ClearFeedback();
  h.Down(3, 0);
  EXPECT_EQ(SoundNames(), std::vector<std::string>{"FingerDown"});
  h.MoveTo(4.0f);   // the origin at 3.5: off its column
  h.MoveTo(4.3f);   // at 3.8
  h.MoveTo(4.45f);  // within 0.2 of column 4
  EXPECT_EQ(SoundNames(), (std::vector<std::string>{"FingerDown", "Snap"})) << "the next column clicks";
}

TEST_F(PickUpClick, AfterAReleaseBetweenColumnsTheNextPickUpClicks) {
  Play(RoomLevel());
  h.Down(2, 0);
  h.MoveTo(3.0f);  // the origin at 2.5: between columns 2 and 3
  ASSERT_EQ(h.ItemAt(2, 0), nullptr) << "still held";
  h.Up();  // lands on column 2 (halves go to the even column)
  ASSERT_TRUE(h.Settle());
  ASSERT_NE(ContainerAt(2, 0), nullptr);
  ClearFeedback();
  h.Down(2, 0);
  EXPECT_EQ(SoundNames(), (std::vector<std::string>{"FingerDown", "Snap"}));
}

TEST_F(PickUpClick, AStuckPieceTakenFirstClicksAfterItsBuzz) {
  LevelSpec level;
  level.pieces = {Single(0, 0, 0), Single(1, 0, 1), Single(2, 0, 2)};
  Play(level);
  h.Down(1, 0);
  EXPECT_EQ(SoundNames(), (std::vector<std::string>{"Stuck", "Snap"}))
      << "it stands on its column all the same, and the flag is clear";
}

struct ReleaseCase {
  float heldX;
  int column;
};
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << "held at " << c.heldX; }
class ReleaseTest : public TurnTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseTest, LandsOnTheNearestColumnWithHalvesToTheEvenOne) {
  Play(RoomLevel());
  DraggableItemContainer* piece = ContainerAt(2, 0);
  ASSERT_NE(piece, nullptr);
  h.Down(2, 0);
  // Where a finger left it: the release comes before the frame's drag step.
  piece->gameObject().SetPosition({GetParam().heldX, 0, 0});
  h.Up();
  const int column = GetParam().column;
  EXPECT_FLOAT_EQ(piece->gameObject().position().x, static_cast<float>(column));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(ContainerAt(column + k, 0), piece);
  EXPECT_FALSE(grid().touchEnabled()) << "the board settles with input off";
  EXPECT_TRUE(BoardConsistent());
  ASSERT_TRUE(h.Settle());
  EXPECT_TRUE(BoardConsistent());
}

INSTANTIATE_TEST_SUITE_P(Drag, ReleaseTest,
                         ::testing::Values(ReleaseCase{2.5f, 2}, ReleaseCase{3.5f, 4}, ReleaseCase{2.4f, 2},
                                           ReleaseCase{3.6f, 4}, ReleaseCase{1.5f, 2}));

struct MoveCase {
  int toColumn;
  int movesSpent;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << "to column " << c.toColumn; }
class MoveCostTest : public TurnTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveCostTest, OnlyADragOfAtLeastOneColumnCostsAMove) {
  Play(RoomLevel());
  h.Drag(2, 0, GetParam().toColumn);
  EXPECT_EQ(ui().MoveCounter(), 20 - GetParam().movesSpent);
  EXPECT_TRUE(grid().touchEnabled());
  EXPECT_TRUE(BoardConsistent());
}

INSTANTIATE_TEST_SUITE_P(Drag, MoveCostTest,
                         ::testing::Values(MoveCase{2, 0}, MoveCase{3, 1}, MoveCase{4, 1}, MoveCase{1, 1}));

TEST_F(DragTest, AStuckPieceSoundsStuckOnPressAndOnlyVibratesOnRelease) {
  LevelSpec level;
  level.pieces = {Single(0, 0, 0), Single(1, 0, 1), Single(2, 0, 2)};
  Play(level);
  DraggableItemContainer* piece = ContainerAt(1, 0);
  h.Down(1, 0);
  EXPECT_EQ(Haptics(HapticPreset::Failure), 1);
  EXPECT_EQ(Sounds(SoundTypes::Stuck), 1);
  EXPECT_EQ(Sounds(SoundTypes::FingerDown), 0);
  h.MoveTo(2.5f);
  EXPECT_FLOAT_EQ(piece->gameObject().position().x, 1) << "a room of one column";
  ClearFeedback();
  h.Up();
  EXPECT_EQ(Haptics(HapticPreset::Failure), 1);
  EXPECT_EQ(Haptics(HapticPreset::MediumImpact), 0);
  EXPECT_EQ(Sounds(SoundTypes::FingerUp), 0);
  ASSERT_TRUE(h.Settle());
  EXPECT_EQ(ui().MoveCounter(), 20);
  EXPECT_EQ(ContainerAt(1, 0), piece) << "released where it was taken";
  EXPECT_TRUE(BoardConsistent());
}

TEST_F(DragTest, APieceHeldWhenInputGoesOffDropsOntoItsNearestColumn) {
  Play(RoomLevel());
  DraggableItemContainer* piece = ContainerAt(2, 0);
  h.Down(2, 0);
  h.MoveTo(3.3f);  // held at 2.8
  ClearFeedback();
  // What the referee does when the moves run out: the finger is forgotten
  // and no release will come.
  grid()._touchInput->SetEnabled(false);
  h.Frames(1);
  EXPECT_FLOAT_EQ(piece->gameObject().position().x, 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(ContainerAt(3 + k, 0), piece);
  EXPECT_TRUE(BoardConsistent());
  EXPECT_TRUE(grid()._fingerSelection->selection().empty());
  EXPECT_EQ(Sounds(SoundTypes::FingerUp), 0) << "nobody let go";
  h.Seconds(1);
  EXPECT_EQ(ui().MoveCounter(), 20) << "no pass starts by itself";
  EXPECT_FLOAT_EQ(piece->gameObject().position().x, 3) << "no longer follows the pointer";

  // The finger lifts while input is off: nothing is reported. Input back on,
  // the piece can be taken again from where it landed.
  h.Up();
  grid()._touchInput->SetEnabled(true);
  h.Frames(1);
  h.Drag(3, 0, 4);
  EXPECT_EQ(ContainerAt(6, 0), piece);
  EXPECT_EQ(ui().MoveCounter(), 19);
  EXPECT_TRUE(BoardConsistent());
}

TEST_F(DragTest, APassStartedWhileAPieceIsHeldPutsItBackFirstAndCountsTheMove) {
  Play(RoomLevel());
  DraggableItemContainer* piece = ContainerAt(2, 0);
  h.Down(2, 0);
  h.MoveTo(4.35f);  // held at 3.85
  // A booster pressed with another finger starts a pass.
  grid().MoveAndSeparate();
  EXPECT_FLOAT_EQ(piece->gameObject().position().x, 4);
  EXPECT_EQ(ContainerAt(6, 0), piece) << "back on the board before the falls are planned";
  ASSERT_TRUE(h.Settle());
  EXPECT_EQ(ui().MoveCounter(), 19) << "it ended two columns from where it was taken";
  EXPECT_TRUE(BoardConsistent());
}

}  // namespace
}  // namespace turn_test
