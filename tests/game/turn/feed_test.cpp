// Feeding the board: where a piece enters, which colours it gets, the memory
// of recent templates and numbers, and the loss when the top row stays taken.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "game/turn/fuze.h"
#include "game/turn/fuze_prefab.h"
#include "game/turn/turn_fixture.h"

namespace turn_test {
namespace {

class FeedTest : public TurnTest {
 protected:
  // One item in each column of row 0 (but `emptyColumn`), none near the top.
  void PlayRowBoard(int emptyColumn = -1) {
    LevelSpec level;
    for (int c = 0; c < 7; ++c)
      if (c != emptyColumn) level.pieces.push_back(Single(c, 0, c % 4));
    Play(level);
  }
};

TEST_F(FeedTest, TwoGoalColoursAlternateStartingWithTheHigherOne) {
  PlayRowBoard();
  grid()._levelColorIdList = {1, 3};
  const std::vector<std::vector<int>> expected = {
      {3}, {3, 1}, {3, 1, 3}, {3, 1, 3, 1}, {1, 3, 1, 3, 1},  // a third 3 is dropped for a 1
  };
  for (int round = 0; round < 10; ++round)
    for (std::size_t n = 1; n <= expected.size(); ++n) {
      grid().GetTotalColorCountOnBoard(static_cast<int>(n));
      EXPECT_EQ(grid().NewColorIds, expected[n - 1]) << n << " items";
    }
}

// Every colouring starts from the goal colours in ascending order and moves
// every entry at each draw. Up to four items of three colours never need a
// replacement (a third item of one colour, which drops that colour's first
// one and can put the lowest colour first).
TEST_F(FeedTest, FedColoursAreGoalColoursThatNeverRepeatSideBySideNorStartWithTheLowest) {
  PlayRowBoard();
  const std::vector<int> goalColours = {0, 2, 3};
  grid()._levelColorIdList = goalColours;
  for (int round = 0; round < 400; ++round) {
    const int items = 1 + round % 5;
    grid().GetTotalColorCountOnBoard(items);
    const std::vector<int>& colours = grid().NewColorIds;
    ASSERT_EQ(static_cast<int>(colours.size()), items);
    for (int colour : colours) EXPECT_NE(std::find(goalColours.begin(), goalColours.end(), colour), goalColours.end());
    if (items > 4) continue;
    EXPECT_NE(colours.front(), 0);
    EXPECT_EQ(std::adjacent_find(colours.begin(), colours.end()), colours.end());
  }
}

TEST_F(FeedTest, TheNextTemplateAvoidsTheLastThreeChoices) {
  PlayRowBoard();
  std::vector<int> widthFive;
  const auto templates = LoadWrapperContainerItem(rt().resources());
  for (std::size_t i = 0; i < templates->DraggableItemContainers.size(); ++i)
    if (templates->DraggableItemContainers[i].Width == 5) widthFive.push_back(static_cast<int>(i));
  ASSERT_GE(widthFive.size(), 2u);
  const int recent = widthFive.front();
  for (int round = 0; round < 50; ++round) {
    grid()._feederContainerIdList = {recent, 7, 9};
    const int choice = grid().GetWidthContainer(5);
    EXPECT_NE(choice, recent);
    EXPECT_NE(std::find(widthFive.begin(), widthFive.end(), choice), widthFive.end());
    EXPECT_EQ(grid()._feederContainerIdList, (std::vector<int>{7, 9, choice})) << "the oldest is forgotten";
  }
  // Width class 0 (an ordinary feed's draw of column 0) names template 0.
  grid()._feederContainerIdList.clear();
  EXPECT_EQ(grid().GetContainer(0), 0);
  EXPECT_EQ(grid()._feederContainerIdList, std::vector<int>{0});
  // Class 1 is always a one-column piece.
  for (int round = 0; round < 20; ++round)
    EXPECT_EQ(templates->DraggableItemContainers[static_cast<std::size_t>(grid().GetContainer(1))].Width, 1);
}

TEST_F(FeedTest, TheNoRepeatNumbersComeInCyclesOfThreeFiveAndFour) {
  PlayRowBoard();
  grid()._randomList.clear();
  for (int cycle = 0; cycle < 20; ++cycle) {
    std::vector<int> three = {grid().GetRandomNumber(), grid().GetRandomNumber(), grid().GetRandomNumber()};
    std::sort(three.begin(), three.end());
    EXPECT_EQ(three, (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(grid()._randomList.empty());
  }
}

TEST_F(FeedTest, APieceLeftInTheTopRowLosesTheLevelOnceWithItsEvent) {
  // Column 1 is stacked up to the lower entry row, column 0 nearly so; over
  // a quarter of the board is full, so the feed is an ordinary piece.
  LevelSpec level;
  level.goals = {0, 0, 7, 0, 9};
  for (int r = 0; r < 11; ++r) level.pieces.push_back(Single(1, r, r % 2 == 0 ? 0 : 3));
  for (int r = 0; r < 10; ++r) level.pieces.push_back(Single(0, r, r % 2 == 0 ? 1 : 4));
  level.pieces.push_back(Single(4, 0, 1));
  Play(level);
  // The single at column 4 moved to column 5 clears nothing: the pass after
  // the drag feeds a one-row, one-column piece over column 1 (the column draw
  // is 1, the class draw any, and the pick among the one-column templates one
  // of the two one-row ones, not the two-row upright last).
  std::vector<int> oneColumn;
  const auto templates = LoadWrapperContainerItem(rt().resources());
  for (std::size_t i = 0; i < templates->DraggableItemContainers.size(); ++i)
    if (templates->DraggableItemContainers[i].Width == 1) oneColumn.push_back(static_cast<int>(i));
  ASSERT_EQ(oneColumn, (std::vector<int>{1, kSingle, kUpright2}));
  ASSERT_TRUE(ForceNextDraws(rt().random(), [](engine::Random& r) {
    if (r.Range(0, 7) != 1) return false;
    r.Range(0, 100);
    return r.Range(0, 3) < 2;
  }));
  DragAndRelease(4, 0, 5);
  ASSERT_TRUE(h.Settle());

  EXPECT_TRUE(grid().IsLevelEnd());
  const DraggableItemContainer* fed = ContainerAt(1, grid().height() - 1);
  ASSERT_NE(fed, nullptr) << "the fed piece stayed in the top row";
  EXPECT_EQ(fed->Height, 1);
  ASSERT_NE(ui().BoardFullFailPanel(), nullptr);
  EXPECT_TRUE(ui().BoardFullFailPanel()->activeSelf());

  const auto& events = rt().analytics().events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events.front().id, "Fail:Grid:GoalLeft:00024");
  ASSERT_TRUE(events.front().value.has_value());
  EXPECT_EQ(*events.front().value, ui().GetTotalGoal());
  EXPECT_GT(*events.front().value, 0);

  // The failure preset, then the Fail sound.
  const auto& haptics = rt().haptics().records();
  const auto failure = std::find_if(haptics.begin(), haptics.end(),
                                    [](const auto& r) { return r.preset == engine::HapticPreset::Failure; });
  const auto& sounds = rt().audio().records();
  const auto fail = std::find_if(sounds.begin(), sounds.end(),
                                 [](const auto& r) { return SoundTypeOfClip(r.clip) == SoundTypes::Fail; });
  ASSERT_NE(failure, haptics.end());
  ASSERT_NE(fail, sounds.end());
  EXPECT_LT(failure->sequence, fail->sequence);
  EXPECT_EQ(Sounds(SoundTypes::Fail), 1);

  // Once per level: a later move on the finished level loses nothing more.
  EXPECT_TRUE(grid().touchEnabled()) << "the end step gives input back under the panel";
  DragAndRelease(5, 0, 4);
  ASSERT_TRUE(h.Settle());
  EXPECT_EQ(rt().analytics().events().size(), 1u);
  EXPECT_EQ(Sounds(SoundTypes::Fail), 1);
  grid().MoveAndSeparate();
  EXPECT_TRUE(grid().touchEnabled()) << "a pass on a finished level touches nothing";
  EXPECT_TRUE(BoardConsistent());
}

// A board on which nothing can slide any more: rows 0 and 1 filled with
// singles that make no group, too full for the feeding of a nearly empty
// board (or with column 6 empty, or with four of one colour under a single in
// column 3 that clear into a fuze piece in row 0). Whether the level ends
// depends on what the player still has: a fuze to tap or a booster to use.
struct LockCase {
  const char* name;
  bool gap = false;     // column 6 of row 0 left empty
  bool fuze = false;    // column 3 holds four of colour 4 that clear into a fuze
  bool oneRow = false;  // row 0 only: a nearly empty board, fed before the turn ends
  int coins = 0;
  const char* freeBooster = nullptr;  // this first use not taken yet
  int level = 24;
  bool ends = false;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class LockedBoardTest : public TurnTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockedBoardTest, ALockedBoardEndsTheLevelOnlyWhenNothingCanHelp) {
  const LockCase& c = GetParam();
  LevelSpec level;
  for (int x = 0; x < 7; ++x) {
    if (c.gap && x == 6) continue;
    if (c.fuze && x == 3) {
      for (int r = 0; r < 4; ++r) level.pieces.push_back(Single(3, r, 4));
      level.pieces.push_back(Single(3, 4, (3 + 2) % 4));  // falls to (3, 1)
      continue;
    }
    for (int r = 0; r < (c.oneRow ? 1 : 2); ++r) level.pieces.push_back(Patterned(x, r));
  }
  Play(level);
  rt().prefs().SetInt("Level", c.level);  // the same file: stored level 2 plays file 0001 too
  rt().prefs().SetInt("TotalMoney", c.coins);
  if (c.freeBooster) rt().prefs().SetInt(c.freeBooster, 0);
  grid()._fuzePrefabs = {DefaultFuzePrefabs()[1]};
  // The level, and the fuze pieces its clears make, are taken at its start:
  // it starts again on them.
  grid().RestartLevel();
  ASSERT_TRUE(h.Settle());
  rt().analytics().TakeEvents();

  grid().MoveAndSeparate();
  ASSERT_TRUE(h.Settle());
  if (c.oneRow) {
    EXPECT_GT(Containers().size(), 7u) << "pieces were fed";
  }
  if (c.fuze) {
    DraggableItem* left = h.ItemAt(3, 0);
    ASSERT_TRUE(left && left->gameObject().GetComponent<Fuze>()) << "the four made a fuze in row 0";
  }

  EXPECT_EQ(grid().IsLevelEnd(), c.ends);
  ASSERT_NE(ui().BoardFullFailPanel(), nullptr);
  EXPECT_EQ(ui().BoardFullFailPanel()->activeSelf(), c.ends);
  EXPECT_EQ(ui().MoveCounter(), 20) << "no move was spent";
  if (c.ends) {
    ASSERT_TRUE(ui()._captions._boardFullTitleText);
    EXPECT_EQ(ui()._captions._boardFullTitleText->text, "Board Locked");
    const auto& events = rt().analytics().events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.front().id, "Fail:Grid:GoalLeft:" + std::string(c.level == 24 ? "00024" : "00002"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Feed, LockedBoardTest,
    ::testing::Values(LockCase{.name = "NoCoinsNoFreeUse", .ends = true}, LockCase{.name = "AGapLeft", .gap = true},
                      LockCase{.name = "NearlyEmptyIsFedFirst", .oneRow = true},
                      LockCase{.name = "AFuzeToTap", .fuze = true},
                      LockCase{.name = "CoinsForTheShuffle", .coins = 100},
                      LockCase{.name = "ShortOfTheShuffle", .coins = 99, .ends = true},
                      LockCase{.name = "FreeShuffle", .freeBooster = "UseShuffle"},
                      // The hammer splits nothing on a board of singles.
                      LockCase{.name = "FreeHammerOnSingles", .freeBooster = "UseHammer", .ends = true},
                      // On level 2 only the hammer is unlocked.
                      LockCase{
                          .name = "FreeShuffleNotYetUnlocked", .freeBooster = "UseShuffle", .level = 2, .ends = true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace turn_test
