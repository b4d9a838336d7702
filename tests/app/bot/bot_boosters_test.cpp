// The level bot's boosters: which one it presses where, the lightning's
// colour, and when a lost level counts as nearly won.
#include "app/bot/bot_boosters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/board/model_game_fixture.h"

namespace {

using blockfuze::app::bot::BoosterUse;
using blockfuze::app::bot::GameSoFar;
using blockfuze::app::bot::LightningColour;
using blockfuze::app::bot::NearlyWon;
using blockfuze::app::bot::PlayABooster;
using board_rules::ModelGame;
using namespace model_game_test;

// The floor full: no piece can slide.
std::vector<Placed> LockedPairs() { return {{kPair, 0, 0, {0, 1}}, {kPair, 2, 0, {2, 0}}}; }
// No piece here is wider than one cell, unlike the pairs above, and no two neighbours share a
// colour. Colour 1 stands twice, colours 0 and 2 once.
std::vector<Placed> LockedSingles() {
  return {{kSingle, 0, 0, {0}}, {kSingle, 1, 0, {1}}, {kSingle, 2, 0, {2}}, {kSingle, 3, 0, {1}}};
}
// A piece free to slide, two items of colour 2 and one of colour 1.
std::vector<Placed> Open() { return {{kSingle, 0, 0, {2}}, {kSingle, 1, 0, {1}}, {kSingle, 3, 0, {2}}}; }

// A row's `pressed` left empty means that no booster may be played. `colour` is compared for the
// lightning alone, so the other rows carry -1.
TEST(BotBoosters, PressesWhatAPlayerWould) {
  struct Case {
    const char* name;
    std::vector<Placed> pieces;
    std::vector<int> goals;
    int coins;
    bool locked;
    int moves;
    std::optional<BoosterUse> pressed;
    int colour;  // the lightning's
  };
  // The coins pick the booster on a locked board of singles: 1000 buys the lightning, 200 leaves
  // the shuffle, 99 buys nothing. On the open board the lightning can take two items of colour 2,
  // so goals {0, 0, 2} are met by it, {0, 1, 2} would keep colour 1 open and {0, 0, 3} would stay
  // one short. With one move left it is pressed even so.
  const Case cases[] = {
      {"a locked board with a piece to break: the hammer",
       LockedPairs(),
       {3, 3, 3, 0, 0},
       1000,
       true,
       10,
       BoosterUse::Hammer,
       -1},
      {"a locked board of singles: the lightning on the most goal items left",
       LockedSingles(),
       {3, 5, 3, 0, 0},
       1000,
       true,
       10,
       BoosterUse::Lightning,
       1},
      {"a locked board, coins for the hammer and the shuffle only: the shuffle",
       LockedSingles(),
       {3, 5, 3, 0, 0},
       200,
       true,
       10,
       BoosterUse::Shuffle,
       -1},
      {"a locked board and no coins: nothing", LockedSingles(), {3, 5, 3, 0, 0}, 99, true, 10, std::nullopt, -1},
      {"the lightning meets every goal left", Open(), {0, 0, 2, 0, 0}, 1000, false, 10, BoosterUse::Lightning, 2},
      {"the lightning would leave a goal open", Open(), {0, 1, 2, 0, 0}, 1000, false, 10, std::nullopt, -1},
      {"the board holds too few of the last goal colour", Open(), {0, 0, 3, 0, 0}, 1000, false, 10, std::nullopt, -1},
      {"the last move: the lightning first", Open(), {0, 1, 3, 0, 0}, 1000, false, 1, BoosterUse::Lightning, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board_rules::GameSetup setup = SetupOf(c.pieces, c.moves, c.goals);
    setup.coins = c.coins;
    ModelGame game(setup, 3);
    // The row's flag is also handed to PlayABooster below, so it has to agree with the board the
    // row describes.
    ASSERT_EQ(board_rules::IsLocked(game.Board()), c.locked);
    // The moves given equal the moves the setup starts with, so to the booster choice no move has
    // been made yet.
    const std::optional<blockfuze::app::bot::BoosterMove> pressed =
        PlayABooster(game, setup, {.startGoals = 9, .movesGiven = c.moves}, c.locked);
    // This has to stop the test, since `*c.pressed` is read below whenever a booster was pressed.
    ASSERT_EQ(pressed.has_value(), c.pressed.has_value());
    if (!pressed) {
      EXPECT_EQ(game.coins(), c.coins) << "nothing was paid";
      continue;
    }
    EXPECT_EQ(pressed->use, *c.pressed);
    if (pressed->use == BoosterUse::Lightning) {
      EXPECT_EQ(pressed->colour, c.colour);
    }
    EXPECT_LT(game.coins(), c.coins + 10) << "it was played and paid for";
  }
}

// The pieces, the goals and the single move are those of the last row above, where the lightning
// is pressed; with `boosterLast` set the answer has to be no booster. The 4 start goals are the 1
// and 3 still left, so nothing has been met so far.
TEST(BotBoosters, PressesNoBoosterTwiceWithoutAMoveBetweenOnAnOpenBoard) {
  const board_rules::GameSetup setup = SetupOf(Open(), 1, {0, 1, 3, 0, 0});
  ModelGame game(setup, 3);
  EXPECT_FALSE(PlayABooster(game, setup, {.startGoals = 4, .movesGiven = 1, .boosterLast = true}, false));
}

TEST(BotBoosters, TheLightningTakesTheGoalColourWithTheMostLeftThenTheMostOnTheBoard) {
  struct Case {
    std::vector<int> goals;
    int colour;
  };
  // On the board: colour 2 twice, colour 1 once.
  const Case cases[] = {{{0, 5, 3, 0, 0}, 1}, {{0, 1, 3, 0, 0}, 2}, {{4, 0, 0, 0, 0}, 2}, {{0, 2, 2, 0, 0}, 2}};
  // Goals {0, 5, 3} give colour 1, because 5 left beats 3 although only one such item is on the
  // board. {0, 2, 2} is a tie that the two items of colour 2 decide. {4, 0, 0} asks for a colour
  // the board lacks, so the choice falls to colour 2, the commonest there.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.goals));
    EXPECT_EQ(LightningColour(ModelGame(SetupOf(Open(), 10, c.goals), 3)), c.colour);
  }
}

TEST(BotBoosters, NearlyWonWhenTheGoalsLeftAreWithinThePaceOfTheMovesSoFar) {
  // The game: 6 goal items left, 10 moves left.
  const ModelGame game(SetupOf(Open(), 10, {0, 3, 3, 0, 0}), 3);
  // Goals met are `startGoals` less the 6 left, and moves made are `movesGiven` less the 10 left.
  // `movesAfter` is how many moves the rest would have.
  struct Case {
    GameSoFar sofar;
    int movesAfter;
    bool nearly;
  };
  // In the third row the pace is 6 goals in 10 moves, so 9 more moves bring 5.4, short of the 6
  // left.
  const Case cases[] = {
      {{.startGoals = 12, .movesGiven = 20}, 10, true},   // 6 in 10 moves, 6 left for 10
      {{.startGoals = 11, .movesGiven = 20}, 10, false},  // 5 in 10 moves
      {{.startGoals = 12, .movesGiven = 20}, 9, false},
      {{.startGoals = 12, .movesGiven = 20}, 0, false},  // no moves after it
      {{.startGoals = 6, .movesGiven = 10}, 10, false},  // no move made yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sofar.startGoals) + " " + std::to_string(c.sofar.movesGiven) + " " +
                 std::to_string(c.movesAfter));
    EXPECT_EQ(NearlyWon(game, c.sofar, c.movesAfter), c.nearly);
  }
}

TEST(BotBoosters, TakesTheExtraMovesOnlyWhenNearlyWonAndAffordable) {
  struct Case {
    const char* name;
    int startGoals;  // of which 9 are left
    int coins;
    bool taken;
  };
  // With 18 start goals and 9 left, the one move met 9, a pace that covers the rest; with 9 start
  // goals it met none. The last row keeps the good pace and lacks only the coins.
  const Case cases[] = {
      {"nine met in the one move", 18, 1000, true},
      {"none met", 9, 1000, false},
      {"short of the price", 18, 149, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board_rules::GameSetup setup = SetupOf(Open(), 1);
    setup.coins = c.coins;
    ModelGame game(setup, 3);
    // The drag spends the only move and lines up no colours, which brings the game to MovesOut,
    // where the extra moves are on offer.
    ASSERT_TRUE(game.Drag(1, 2));  // the single of colour 1, one column on: the last move
    ASSERT_EQ(game.outcome(), board_rules::Outcome::MovesOut);
    const auto pressed = PlayABooster(game, setup, {.startGoals = c.startGoals, .movesGiven = 1}, false);
    EXPECT_EQ(pressed.has_value(), c.taken);
    if (pressed) {
      EXPECT_EQ(pressed->use, BoosterUse::ExtraMoves);
    }
    // Taking the extra moves reopens the game; without them it stays ended.
    EXPECT_EQ(game.ended(), !c.taken);
  }
}

}  // namespace
