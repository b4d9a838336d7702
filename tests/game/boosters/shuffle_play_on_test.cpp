// The shuffle booster and the two play-on offers of the fail panels.
#include <map>
#include <ostream>
#include <string>

#include "game/boosters/booster_fixture.h"
#include "game/turn/fuze_prefab.h"

namespace booster_test {
namespace {

TEST_F(BoosterTest, ShufflingTwoItemsSwapsTheirColours) {
  LevelSpec level;
  level.width = 3;
  level.height = 1;  // two items on 9 cells: not fed afterwards
  level.pieces = {Single(0, 0, 1), Single(2, 0, 4)};
  Begin(level, {.coins = 100});
  DraggableItem* left = h.ItemAt(0, 0);
  DraggableItem* right = h.ItemAt(2, 0);
  PressBooster(kShuffle);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(left->ID, 4);
  EXPECT_EQ(right->ID, 1);
  EXPECT_EQ(left->Parent->DraggableItemsIds(), std::vector<int>{4}) << "the piece's record follows";
  EXPECT_EQ(h.ItemAt(0, 0), left) << "items keep their places";
  ASSERT_TRUE(h.Settle());
}

TEST_F(BoosterTest, AShuffleLeavesAFuzePieceAsItIs) {
  // Four of colour 3 in column 1 clear into a fuze piece at (1, 0) between two
  // singles. A shuffle that took the fuze in would move its colour too: a
  // cyclic shuffle moves every entry.
  LevelSpec level;
  level.width = 3;
  level.height = 4;
  level.pieces = {Single(0, 0, 1), Single(2, 0, 4)};
  for (int r = 0; r < 4; ++r) level.pieces.push_back(Single(1, r, 3));
  Begin(level, {.coins = 100});
  // The fuze pieces a clear makes are the level's from its start.
  grid()._fuzePrefabs = {DefaultFuzePrefabs()[1]};
  grid().RestartLevel();
  ASSERT_TRUE(h.Settle());
  grid().MoveAndSeparate();
  ASSERT_TRUE(h.Settle());
  DraggableItem* fuze = h.ItemAt(1, 0);
  ASSERT_TRUE(fuze && fuze->Parent && fuze->Parent->IsFuze());
  const int fuzeId = fuze->ID;

  PressBooster(kShuffle);
  EXPECT_EQ(fuze->ID, fuzeId);
  EXPECT_EQ(h.ItemAt(0, 0)->ID, 4) << "the two singles swap";
  EXPECT_EQ(h.ItemAt(2, 0)->ID, 1);
  ASSERT_TRUE(h.Settle());
}

TEST_F(BoosterTest, AShuffleKeepsEveryColourCountAndEveryPlace) {
  LevelSpec level;
  level.pieces = {Piece{turn_test::kI3, 0, 0, {0, 1, 2}}, Piece{turn_test::kUpright2, 4, 1, {3, 4}}, Single(6, 0, 0)};
  Begin(level, {.coins = 0, .used = {1, 0, 1}});
  const auto census = [this] {
    std::map<int, int> counts;
    for (DraggableItemContainer* c : Containers())
      for (const auto& item : c->DraggableItems()) ++counts[item->ID];
    return counts;
  };
  const auto before = census();
  std::vector<DraggableItem*> cells;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 2; ++y) cells.push_back(h.ItemAt(x, y));
  PressBooster(kShuffle);
  EXPECT_EQ(census(), before);
  std::vector<DraggableItem*> after;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 2; ++y) after.push_back(h.ItemAt(x, y));
  EXPECT_EQ(after, cells);
  for (DraggableItemContainer* c : Containers())
    for (std::size_t k = 0; k < c->DraggableItems().size(); ++k)
      EXPECT_EQ(c->DraggableItemsIds()[k], c->DraggableItems()[k]->ID);
}

enum class Offer { ExtraMoves, ClearRows };

struct PlayOnCase {
  const char* name;
  Offer offer;
  int coins;
  int height = 8;  // the level file's; the board has two rows more
  int moves = 0;   // the counter when the level was lost
  bool bought;
};
void PrintTo(const PlayOnCase& c, std::ostream* os) { *os << c.name; }

class PlayOnTest : public BoosterTest, public ::testing::WithParamInterface<PlayOnCase> {};

TEST_P(PlayOnTest, APlayOnOfferCostsItsPriceAndReopensPlay) {
  const PlayOnCase& c = GetParam();
  const bool movesOut = c.offer == Offer::ExtraMoves;
  // Two columns without a match: (x + 2y) mod 4 changes upwards and sideways.
  // Lost on moves, they fill the playing rows and the last move lays the top
  // of the second on the floor of the third, clearing nothing; lost on a full
  // board, they reach the top entry row and the first pass ends the level.
  LevelSpec level;
  level.width = 3;
  level.height = c.height;
  level.moves = movesOut ? c.moves + 1 : c.moves;  // a file of no moves counts its first one below zero
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < (movesOut ? c.height : c.height + 2); ++y) level.pieces.push_back(turn_test::Patterned(x, y));
  Begin(level, {.coins = c.coins});
  if (movesOut)
    h.Drag(1, c.height - 1, 2);
  else
    grid().MoveAndSeparate();
  ASSERT_TRUE(h.Settle());
  // The level was lost: the latch set, the fail panel open. Out of moves,
  // input is off; on a full board the end step gave it back under the panel.
  const engine::Handle<engine::GameObject> panel = movesOut ? ui()._moveCountFailPanel : ui()._boardFullFailPanel;
  const bool touchUnderThePanel = !movesOut;
  ASSERT_TRUE(grid().IsLevelEnd());
  ASSERT_EQ(grid().touchEnabled(), touchUnderThePanel);
  ASSERT_TRUE(Shown(panel));
  ASSERT_EQ(ui().MoveCounter(), c.moves);
  ASSERT_EQ(Coins(), c.coins) << "nothing was cleared";
  ClearFeedback();
  const int items = static_cast<int>(rt().world().FindObjectsOfType<DraggableItem>(true).size());

  h.Press(movesOut ? grid()._extraMoveCountButton.get() : grid()._explodeLastRows.get());
  EXPECT_EQ(Coins(), c.bought ? c.coins - 150 : c.coins);
  EXPECT_EQ(grid().IsLevelEnd(), !c.bought);
  EXPECT_EQ(grid().touchEnabled(), c.bought || touchUnderThePanel);
  EXPECT_EQ(Shown(panel), !c.bought);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(ui().MoveCounter(), c.bought && movesOut ? c.moves + 10 : c.moves);

  if (c.offer == Offer::ClearRows) {
    for (int x = 0; x < 2; ++x)
      for (int y = 0; y < grid().height(); ++y) {
        const bool kept = !c.bought || y <= 5;
        EXPECT_EQ(h.ItemAt(x, y) != nullptr, kept) << "(" << x << ", " << y << ")";
      }
    const int rowsAbove = std::max(0, grid().height() - 6);
    h.Frames(1);  // removal is deferred to the frame's end
    EXPECT_EQ(static_cast<int>(rt().world().FindObjectsOfType<DraggableItem>(true).size()),
              c.bought ? items - 2 * rowsAbove : items);
  }
  if (c.bought) {
    ASSERT_TRUE(h.Settle());
    EXPECT_TRUE(BoardConsistent());
    for (int x = 0; x < 2; ++x)
      for (int y = 0; y <= std::min(5, grid().height() - 1); ++y)
        EXPECT_NE(h.ItemAt(x, y), nullptr) << "(" << x << ", " << y << ") is kept and stays";
  }
}

INSTANTIATE_TEST_SUITE_P(Offers, PlayOnTest,
                         ::testing::Values(PlayOnCase{"ExtraMoves", Offer::ExtraMoves, 150, 8, 0, true},
                                           PlayOnCase{"ExtraMovesShortOfCoins", Offer::ExtraMoves, 149, 8, 0, false},
                                           // From -1 the player gets 9 moves.
                                           PlayOnCase{"ExtraMovesFromBelowZero", Offer::ExtraMoves, 150, 8, -1, true},
                                           PlayOnCase{"ClearRows", Offer::ClearRows, 150, 8, 20, true},
                                           PlayOnCase{"ClearRowsShortOfCoins", Offer::ClearRows, 149, 8, 20, false},
                                           // On a board of five rows nothing is cleared, but the offer is still bought.
                                           PlayOnCase{"ClearRowsOnFiveRows", Offer::ClearRows, 150, 3, 20, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace booster_test
