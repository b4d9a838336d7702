// The settle pipeline of a turn: when its steps run, which first pass feeds a
// container and which kind, and the board invariant after every settle.
#include "game/turn/turn_fixture.h"

namespace turn_test {
namespace {

// Thirty singles in columns 0..5, rows 0..4, that match nothing.
LevelSpec ThirtyPieces() {
  LevelSpec level;
  for (int c = 0; c < 6; ++c)
    for (int r = 0; r < 5; ++r) level.pieces.push_back(Patterned(c, r));
  return level;
}

struct TimingCase {
  const char* name;
  LevelSpec level;
  int c, r, column;  // the drag
  int moveFrame;     // the after-fall step counts the move
  int feedFrame;     // the decision step feeds, 0.1 s later
};
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class SettleTimingTest : public TurnTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SettleTimingTest, TheStepsOfAPassRunOnTheirDelays) {
  const TimingCase& t = GetParam();
  Play(t.level);
  DragAndRelease(t.c, t.r, t.column);
  ASSERT_FALSE(grid().touchEnabled());
  int moveFrame = 0, feedFrame = 0;
  for (int frame = 1; frame <= 60 && (moveFrame == 0 || feedFrame == 0); ++frame) {
    h.Frames(1);
    if (moveFrame == 0 && ui().MoveCounter() == 19) moveFrame = frame;
    if (feedFrame == 0 && !InEntryRows().empty()) feedFrame = frame;
  }
  EXPECT_EQ(moveFrame, t.moveFrame);
  EXPECT_EQ(feedFrame, t.feedFrame);
  ASSERT_TRUE(h.Settle());
  EXPECT_TRUE(BoardConsistent());
}

LevelSpec NothingFalls() {
  LevelSpec level;
  level.pieces = {Piece{kI3, 2, 0, {0, 1, 2}}, Single(0, 0, 3)};
  return level;
}

INSTANTIATE_TEST_SUITE_P(Settle, SettleTimingTest,
                         ::testing::Values(
                             // Nothing can fall: the fall phase is 0.1 s, the after-fall step comes
                             // at 0.2 s (12 frames) and the decision step at 0.3 s.
                             TimingCase{"NothingFalls", NothingFalls(), 2, 0, 3, 12, 18},
                             // The piece taken off a stack falls: 30 fall calls 0.01 s apart, then
                             // 0.13 s and 0.1 s: the after-fall step at 0.53 s (32 frames).
                             TimingCase{"ThirtyPieces", ThirtyPieces(), 5, 4, 6, 32, 38}),
                         [](const auto& info) { return std::string(info.param.name); });

class SettleTest : public TurnTest {};

TEST_F(SettleTest, APieceTakenOffAStackFallsInThePass) {
  Play(ThirtyPieces());
  DraggableItemContainer* piece = ContainerAt(5, 4);
  DragAndRelease(5, 4, 6);
  EXPECT_EQ(ContainerAt(6, 4), piece) << "registered where it was let go";
  // The highest pieces get the last fall calls; this one's comes at 0.29 s
  // and claims its landing cell at once.
  h.Seconds(0.31);
  EXPECT_EQ(ContainerAt(6, 0), piece);
  EXPECT_EQ(ContainerAt(6, 4), nullptr);
  ASSERT_TRUE(h.Settle());
  EXPECT_FLOAT_EQ(piece->gameObject().position().y, 0);
  EXPECT_TRUE(BoardConsistent());
}

// The first pass of a drag: one colour-1 pair at columns 0 and 1 and a single
// at column 3, with nine singles at columns 4..6 that keep the board over
// 10 % full whatever clears.
struct FeedRuleCase {
  const char* name;
  int draggedColour;
  int toColumn;
  int fed;
  int movesLeft;
};
void PrintTo(const FeedRuleCase& c, std::ostream* os) { *os << c.name; }

class FirstPassFeedTest : public TurnTest, public ::testing::WithParamInterface<FeedRuleCase> {};

TEST_P(FirstPassFeedTest, OnlyAMovedPieceThatClearedNothingIsFollowedByANewOne) {
  const FeedRuleCase& t = GetParam();
  LevelSpec level;
  level.pieces = {Single(0, 0, 1), Single(1, 0, 1), Single(3, 0, t.draggedColour)};
  for (int c = 4; c < 7; ++c)
    for (int r = 0; r < 3; ++r) level.pieces.push_back(Patterned(c, r));
  Play(level);
  DragAndRelease(3, 0, t.toColumn);
  EXPECT_EQ(FeedsUntilSettled(), t.fed);
  EXPECT_EQ(ui().MoveCounter(), t.movesLeft);
  EXPECT_TRUE(grid().touchEnabled());
  EXPECT_TRUE(BoardConsistent());
}

INSTANTIATE_TEST_SUITE_P(Settle, FirstPassFeedTest,
                         ::testing::Values(FeedRuleCase{"MovedNothingCleared", 3, 2, 1, 19},
                                           FeedRuleCase{"ReleasedWhereTaken", 3, 3, 0, 20},
                                           FeedRuleCase{"FirstPassCleared", 1, 2, 0, 19}),
                         [](const auto& info) { return std::string(info.param.name); });

// A board of 7 x 12 cells holding `items` items: all but one fill columns
// 0..4 from the bottom; the last, at column 6, is moved to column 5.
LevelSpec ItemsOnBoard(int items, int moves = 20) {
  LevelSpec level;
  level.moves = moves;
  for (int i = 0; i < items - 1; ++i) level.pieces.push_back(Patterned(i % 5, i / 5));
  level.pieces.push_back(Single(6, 0, 4));
  return level;
}

TEST_F(SettleTest, TheLastMoveFeedsNothing) {
  Play(ItemsOnBoard(12, /*moves=*/1));
  DragAndRelease(6, 0, 5);
  EXPECT_EQ(FeedsUntilSettled(), 0);
  EXPECT_EQ(ui().MoveCounter(), 0);
  EXPECT_TRUE(grid().IsLevelEnd()) << "lost on moves";
  EXPECT_TRUE(BoardConsistent());
}

TEST_F(SettleTest, ANearlyEmptyBoardGetsThreeWidePiecesAtTheEndOfTheTurn) {
  Play(ItemsOnBoard(2));
  DragAndRelease(6, 0, 5);
  // One ordinary piece after the drag, then the three of the end steps.
  EXPECT_EQ(FeedsUntilSettled(), 4);
  EXPECT_EQ(grid()._feedCounter, 0);
  EXPECT_FALSE(grid()._isUnderTenPercentage);
  EXPECT_TRUE(grid().touchEnabled());
  EXPECT_TRUE(BoardConsistent());
}

}  // namespace
}  // namespace turn_test
