// The log a move leaves: what the board scene plays back, step by step, on
// the frames the model decided them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/board/model_game.h"
#include "game/board/model_game_fixture.h"
#include "game/board/slot_ids.h"

namespace {

using board_rules::GameSetup;
using board_rules::ItemId;
using board_rules::ModelGame;
using board_rules::TurnEvent;
using board_rules::TurnEventKind;
using board_rules::TurnLog;

using model_game_test::LevelOf;
using model_game_test::Placed;
using model_game_test::SetupOf;

// Template 0 is one item; template 1 a fuze piece that fires its row. A
// player at the first level, before any booster's first use.
LevelOf LogLevel(int width, int height, std::vector<int> goals = {5, 5, 0, 0, 0}, int moves = 20) {
  const ContainerTemplate single{1, 1, false, true, {{0, 0, 0}}};
  const ContainerTemplate fuze{1, 1, true, true, {{0, 0, board_rules::kFuzeColour}}};
  return {.width = width,
          .height = height,
          .moves = moves,
          .goals = std::move(goals),
          .templates = {{single, fuze}},
          .fuzePrefabs = {fuze},
          .storedLevel = 1,
          .boosterUsed = {}};
}

int PieceAt(const ModelGame& game, int column, int row) {
  const board_rules::BoardModel& board = game.Board();
  for (int p = 0; p < static_cast<int>(board.pieces.size()); ++p)
    for (const auto& item : board.pieces[static_cast<std::size_t>(p)].items)
      if (item.column == column && item.row == row) return p;
  return -1;
}

std::vector<TurnEvent> OfKind(const TurnLog& log, TurnEventKind kind) {
  std::vector<TurnEvent> found;
  std::copy_if(log.begin(), log.end(), std::back_inserter(found),
               [kind](const TurnEvent& e) { return e.kind == kind; });
  return found;
}

std::size_t IndexOfFirst(const TurnLog& log, TurnEventKind kind) {
  return static_cast<std::size_t>(
      std::find_if(log.begin(), log.end(), [kind](const TurnEvent& e) { return e.kind == kind; }) - log.begin());
}

TEST(SlotIds, AFreedSlotTakenAgainLeavesTheOldIdReadingGone) {
  board_rules::Slots<int, ItemId> slots;
  const ItemId a = slots.Add(1);
  const ItemId b = slots.Add(2);
  slots.Remove(a);
  const ItemId c = slots.Add(3);
  EXPECT_EQ(c.index, a.index);       // the slot is reused...
  EXPECT_EQ(slots.Get(a), nullptr);  // ...but the old id does not name its new value
  ASSERT_NE(slots.Get(c), nullptr);
  EXPECT_EQ(*slots.Get(c), 3);
  ASSERT_NE(slots.Get(b), nullptr);  // removing one never renumbers another
  EXPECT_EQ(*slots.Get(b), 2);
  EXPECT_EQ(slots.Get(ItemId{}), nullptr);
  slots.Remove(a);  // a stale id removes nothing
  EXPECT_NE(slots.Get(c), nullptr);
}

TEST(ModelGameLog, ADragThatMakesThreeCountsTheMoveThenClearsAndCreditsEachItem) {
  ModelGame game(SetupOf(LogLevel(5, 5), {{0, 0, 0, {0}}, {0, 1, 0, {0}}, {0, 3, 0, {0}}, {0, 4, 0, {1}}}), 7);
  ASSERT_TRUE(game.Drag(PieceAt(game, 3, 0), 2));
  const TurnLog& log = game.log();
  ASSERT_FALSE(log.empty());
  EXPECT_TRUE(
      std::is_sorted(log.begin(), log.end(), [](const TurnEvent& a, const TurnEvent& b) { return a.frame < b.frame; }));

  const auto moves = OfKind(log, TurnEventKind::MoveCounted);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].value, 19);
  // The pieces fed after it may clear in turn: the drag's own clear is the first.
  auto cleared = OfKind(log, TurnEventKind::Cleared);
  ASSERT_GE(cleared.size(), 3u);
  std::erase_if(cleared, [&](const TurnEvent& e) { return e.frame != cleared[0].frame; });
  ASSERT_EQ(cleared.size(), 3u);
  std::vector<int> columns;
  for (const TurnEvent& e : cleared) {
    EXPECT_EQ(e.colour, 0);
    EXPECT_EQ(e.row, 0);
    EXPECT_EQ(e.value, 1);
    EXPECT_EQ(e.frame, moves[0].frame);  // the count and the clear are one step
    columns.push_back(e.column);
  }
  std::sort(columns.begin(), columns.end());
  EXPECT_EQ(columns, (std::vector<int>{0, 1, 2}));
  EXPECT_LT(IndexOfFirst(log, TurnEventKind::MoveCounted), IndexOfFirst(log, TurnEventKind::Cleared));
  // The quiet fall phase and the step gap: 0.2 s after the release.
  EXPECT_EQ(cleared[0].frame, 12);

  const auto goals = OfKind(log, TurnEventKind::GoalChanged);
  ASSERT_GE(goals.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(goals[static_cast<std::size_t>(i)].colour, 0);
    EXPECT_EQ(goals[static_cast<std::size_t>(i)].value, 4 - i);
  }
  EXPECT_EQ(game.moves(), 19);
  EXPECT_EQ(log.back().kind, TurnEventKind::TouchBack);
  EXPECT_TRUE(OfKind(log, TurnEventKind::LevelEnded).empty());
}

TEST(ModelGameLog, AReleaseWhereThePieceWasTakenRunsAPassButCountsNoMove) {
  // The piece in column 2 stands two rows up: the next pass lets it fall.
  ModelGame game(SetupOf(LogLevel(4, 5), {{0, 0, 0, {0}}, {0, 2, 2, {1}}}), 3);
  ASSERT_TRUE(game.Drag(PieceAt(game, 0, 0), 0));
  EXPECT_TRUE(OfKind(game.log(), TurnEventKind::MoveCounted).empty());
  const auto fell = OfKind(game.log(), TurnEventKind::Fell);
  ASSERT_FALSE(fell.empty());
  EXPECT_EQ(fell[0].column, 2);
  EXPECT_EQ(fell[0].row, 0);
  EXPECT_EQ(fell[0].value, 2);
  EXPECT_EQ(game.moves(), 20);
  EXPECT_EQ(PieceAt(game, 2, 0), game.IndexOf(fell[0].piece));
}

TEST(ModelGameLog, AFuzeTapTakesItsRowAndTheBlastReachesOneItemEveryTwoFrames) {
  ModelGame game(
      SetupOf(LogLevel(5, 5), {{0, 0, 0, {1}}, {0, 1, 0, {0}}, {1, 2, 0, {}}, {0, 3, 0, {1}}, {0, 4, 0, {0}}}), 5);
  const int fuze = PieceAt(game, 2, 0);
  ASSERT_TRUE(game.Tap(fuze));
  const TurnLog& log = game.log();
  const auto fired = OfKind(log, TurnEventKind::FuzeFired);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].column, 2);
  EXPECT_TRUE(fired[0].flag);  // its row
  const auto blasted = OfKind(log, TurnEventKind::Blasted);
  ASSERT_EQ(blasted.size(), 4u);
  // Ahead (right) nearest first, then behind (left) nearest first.
  const int expectedColumns[] = {3, 4, 1, 0};
  for (std::size_t i = 0; i < blasted.size(); ++i) {
    EXPECT_EQ(blasted[i].column, expectedColumns[i]) << i;
    EXPECT_EQ(blasted[i].flag, i < 2) << i;
    EXPECT_EQ(blasted[i].value, 1) << i;
    EXPECT_EQ(blasted[i].frame, 0) << i;  // taken and credited as the fuze fires
  }
  const auto reached = OfKind(log, TurnEventKind::BlastReached);
  ASSERT_EQ(reached.size(), 4u);
  // Both halves move at once, one item each 0.03 s.
  EXPECT_EQ(reached[0].frame, 2);
  EXPECT_EQ(reached[1].frame, 2);
  EXPECT_EQ(reached[2].frame, 4);
  EXPECT_EQ(reached[3].frame, 4);
  EXPECT_EQ(reached[0].item, blasted[0].item);
  EXPECT_EQ(reached[1].item, blasted[2].item);
  // Each credited item takes one off its colour's goal as the fuze fires.
  auto goals = OfKind(log, TurnEventKind::GoalChanged);
  std::erase_if(goals, [](const TurnEvent& e) { return e.frame != 0; });
  ASSERT_EQ(goals.size(), 4u);
  EXPECT_EQ(goals.back().value, 3);
  EXPECT_EQ(OfKind(log, TurnEventKind::MoveCounted).at(0).value, 19);
}

TEST(ModelGameLog, TheLastGoalItemClearedEndsTheLevelWonAndFeedsNothingMore) {
  ModelGame game(SetupOf(LogLevel(5, 5, {3, 0, 0, 0, 0}), {{0, 0, 0, {0}}, {0, 1, 0, {0}}, {0, 3, 0, {0}}}), 11);
  ASSERT_TRUE(game.Drag(PieceAt(game, 3, 0), 2));
  const TurnLog& log = game.log();
  const auto ended = OfKind(log, TurnEventKind::LevelEnded);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].value, static_cast<int>(board_rules::Outcome::Won));
  EXPECT_EQ(ended[0].frame, OfKind(log, TurnEventKind::Cleared).back().frame);
  EXPECT_TRUE(OfKind(log, TurnEventKind::Fed).empty());
  EXPECT_TRUE(game.ended());
  EXPECT_FALSE(game.Drag(0, 0));  // a won level takes no more moves
}

// The end of a level as the model decides it, with the frame it comes on.
TEST(ModelGameLog, TheLastMoveEndsTheLevelWonOrLostOnTheFrameItIsDecided) {
  struct Case {
    const char* what;
    std::vector<int> goals;
    int toColumn;  // the piece at column 3 slides here
    board_rules::Outcome outcome;
    int framesAfterTheCount;  // from the move counted to the end
  };
  const Case cases[] = {
      // Its three clear in the same step that counts the move: won at once,
      // well before the moves-out check.
      {"the last move's clear meets the goal", {3, 0, 0, 0, 0}, 2, board_rules::Outcome::Won, 0},
      // Nothing clears: the moves-out check, 1.25 s after the count.
      {"the last move clears nothing", {3, 0, 0, 0, 0}, 4, board_rules::Outcome::MovesOut, 75},
      // With no goal left to meet, running out of moves is a win.
      {"a level without goals", {0, 0, 0, 0, 0}, 4, board_rules::Outcome::Won, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModelGame game(SetupOf(LogLevel(6, 5, c.goals, 1), {{0, 0, 0, {0}}, {0, 1, 0, {0}}, {0, 3, 0, {0}}}), 3);
    ASSERT_TRUE(game.Drag(PieceAt(game, 3, 0), c.toColumn));
    const TurnLog& log = game.log();
    const auto counted = OfKind(log, TurnEventKind::MoveCounted);
    const auto ended = OfKind(log, TurnEventKind::LevelEnded);
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(counted[0].value, 0);
    ASSERT_EQ(ended.size(), 1u) << "the level ends once";
    EXPECT_EQ(ended[0].value, static_cast<int>(c.outcome));
    EXPECT_EQ(ended[0].frame - counted[0].frame, c.framesAfterTheCount);
    EXPECT_EQ(game.outcome(), c.outcome);
  }
}

// A piece the entry rows cannot take is never placed over another: the board
// is full, and nothing on it changes.
TEST(ModelGameLog, AFeedTheEntryRowsCannotTakeEndsTheLevelOnAFullBoardAndPlacesNothing) {
  // Uprights only (two rows), stacked to the lower entry row of both columns,
  // their colours alternating so that nothing matches.
  GameSetup setup;
  setup.templates.DraggableItemContainers.push_back({1, 2, false, true, {{0, 0, 0}, {0, -1, 0}}});
  setup.level.Width = 2;
  setup.level.Height = 3;
  setup.level.MoveCount = 20;
  setup.level.TargetColorsCount = std::vector<int>{5, 5, 0, 0, 0};
  std::vector<zu::tarn::game::LevelData> list;
  for (int c = 0; c < 2; ++c)
    for (int top : {1, 3}) list.push_back({0, std::vector<int>{(c + top) % 2, (c + top + 1) % 2}, c, top});
  setup.level.LevelDataList = std::move(list);
  ModelGame game(setup, 5);
  const auto colours = [&game] {
    std::vector<int> out;
    for (const auto& cell : game.Board().cells()) out.push_back(cell.piece == board_rules::kNoPiece ? -1 : cell.colour);
    return out;
  };
  const std::vector<int> before = colours();
  ASSERT_EQ(std::count(before.begin(), before.end(), -1), static_cast<long>(before.size()) - 8);

  ASSERT_TRUE(game.Feed());
  EXPECT_TRUE(OfKind(game.log(), TurnEventKind::Fed).empty());
  const auto ended = OfKind(game.log(), TurnEventKind::LevelEnded);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].value, static_cast<int>(board_rules::Outcome::BoardFull));
  EXPECT_EQ(colours(), before);
  EXPECT_FALSE(game.Feed()) << "the ended level feeds no more";
}

// In the first level's tutorial only the step's own move is played.
TEST(ModelGameLog, TheTutorialsStepAllowsOnlyItsTaughtPieceWithinItsRoom) {
  struct Case {
    int step;
    int entry;   // the level list's entry slid
    int column;  // to this origin column
    bool played;
  };
  const Case cases[] = {
      {1, 0, 1, true},  {1, 0, 2, true},  {1, 0, 3, false}, {1, 1, 2, false}, {2, 7, 3, true},
      {2, 0, 3, false}, {3, 0, 1, false}, {4, 5, 7, true},  {4, 5, 5, false}, {5, 1, 2, true},
  };
  // Eight singles stacked in the last column, each free to slide left.
  std::vector<Placed> pieces;
  for (int k = 0; k < 8; ++k) pieces.push_back({0, 8, k, {k % 5}});
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step) + ", entry " + std::to_string(c.entry) + " to " +
                 std::to_string(c.column));
    ModelGame game(SetupOf(LogLevel(9, 9), pieces), 1);
    game.SetTutorial(c.step < 5, c.step);
    EXPECT_EQ(game.Drag(PieceAt(game, 8, c.entry), c.column), c.played);
  }
}

}  // namespace
