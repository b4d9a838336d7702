// The boosters and the play-on offers in the board model's game: what each
// does to the board, the goals, the coins and the moves, and what each
// refuses, changing nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/board/model_game.h"
#include "game/board/model_game_fixture.h"
#include "game/boosters/booster_keys.h"
#include "game/framework/extensions/list_extensions.h"

namespace {

using board_rules::GameSetup;
using board_rules::ModelGame;
using board_rules::Outcome;
using boosters::kHammer;
using boosters::kLightning;
using boosters::kShuffle;

using namespace model_game_test;

// Three singles on the floor but for column 2, a pair on the first two of
// them whose right item stands over the gap, and a fuze on the last. No
// item has colour 3.
std::vector<Placed> Mixed() {
  return {{kSingle, 0, 0, {0}}, {kSingle, 1, 0, {1}}, {kSingle, 3, 0, {6}}, {kPair, 1, 1, {2, 4}}, {kFuze, 3, 1, {}}};
}
// Nothing to split: every piece holds one item.
std::vector<Placed> Singles() {
  return {{kSingle, 0, 0, {0}}, {kSingle, 1, 0, {1}}, {kSingle, 2, 0, {2}}, {kSingle, 3, 0, {3}}, {kSingle, 0, 1, {4}}};
}
// A tower of two colours up to the top entry row in column 0, and one piece
// free to slide on the floor.
std::vector<Placed> Tower() {
  std::vector<Placed> pieces;
  for (int r = 0; r < kRows; ++r) pieces.push_back({kSingle, 0, r, {3 + r % 2}});
  pieces.push_back({kSingle, 3, 0, {0}});
  return pieces;
}

// The colour on every cell of the board and its entry rows, -1 where none.
std::vector<int> Cells(const ModelGame& game) {
  const board_rules::BoardModel& board = game.Board();
  std::vector<int> cells;
  for (int c = 0; c < board.width(); ++c)
    for (int r = 0; r < board.height(); ++r) {
      const board_rules::BoardCell& cell = board.At(c, r);
      cells.push_back(cell.piece == board_rules::kNoPiece ? -1 : cell.colour);
    }
  return cells;
}
int At(const std::vector<int>& cells, int column, int row) {
  return cells[static_cast<std::size_t>(column * kRows + row)];
}
int ListedPieces(const ModelGame& game) {
  const auto& pieces = game.Board().pieces;
  return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [](const auto& p) { return p.listed; }));
}
int PieceAt(const ModelGame& game, int column, int row) {
  const auto& pieces = game.Board().pieces;
  for (int p = 0; p < static_cast<int>(pieces.size()); ++p)
    for (const auto& item : pieces[static_cast<std::size_t>(p)].items)
      if (pieces[static_cast<std::size_t>(p)].listed && item.column == column && item.row == row) return p;
  return -1;
}

// Everything a refused press must leave as it was.
struct Everything {
  std::vector<int> cells;
  std::vector<int> goals;
  int coins = 0, moves = 0, pieces = 0;
  Outcome outcome = Outcome::Playing;
  bool ended = false;
  std::vector<bool> free;
  std::uint64_t nextDraw = 0;
  bool operator==(const Everything&) const = default;
};
Everything Read(const ModelGame& game) {
  engine::Random random = game.random();
  return {
      Cells(game),        game.goals(),
      game.coins(),       game.moves(),
      ListedPieces(game), game.outcome(),
      game.ended(),       {game.NextUseIsFree(kHammer), game.NextUseIsFree(kShuffle), game.NextUseIsFree(kLightning)},
      random.NextU64()};
}

enum class Op { Hammer, Shuffle, Lightning, ExtraMoves, ClearUpperRows };
bool Use(ModelGame& game, Op op, int colour) {
  switch (op) {
    case Op::Hammer:
      return game.Hammer();
    case Op::Shuffle:
      return game.Shuffle();
    case Op::Lightning:
      return game.Lightning(colour);
    case Op::ExtraMoves:
      return game.ExtraMoves();
    case Op::ClearUpperRows:
      return game.ClearUpperRows();
  }
  return false;
}

// How the game stands when the button is pressed.
enum class Before { Playing, MovesOut, BoardFull };

struct Refusal {
  const char* name;
  Op op;
  Before before = Before::Playing;
  int storedLevel = 10;
  int coins = 1000;
  std::array<bool, 3> used{true, true, true};
  bool singles = false;  // no piece to split
  int colour = 0;
};

ModelGame GameFor(const Refusal& c, std::uint64_t seed = 7) {
  std::vector<Placed> pieces = c.singles ? Singles() : Mixed();
  int moves = 10;
  if (c.before == Before::MovesOut) moves = 1;
  if (c.before == Before::BoardFull) pieces = Tower();
  GameSetup setup = SetupOf(pieces, moves);
  setup.storedLevel = c.storedLevel;
  setup.coins = c.coins;
  setup.boosterUsed = c.used;
  ModelGame game(setup, seed);
  if (c.before != Before::Playing) {
    // The floor's last single one column to the left: the last move, or a
    // turn that ends with the tower in the top row.
    const int p = PieceAt(game, 3, 0);
    EXPECT_TRUE(game.Drag(p, 2));
  }
  return game;
}

TEST(ModelGameBoosters, ARefusedPressChangesNothing) {
  const Refusal cases[] = {
      {"hammer below its unlock level", Op::Hammer, Before::Playing, 1},
      {"shuffle below its unlock level", Op::Shuffle, Before::Playing, 2},
      {"lightning below its unlock level", Op::Lightning, Before::Playing, 3},
      {"hammer on too few coins", Op::Hammer, Before::Playing, 10, 99},
      {"shuffle on too few coins", Op::Shuffle, Before::Playing, 10, 99},
      {"lightning on too few coins", Op::Lightning, Before::Playing, 10, 249},
      {"hammer bought with nothing to split", Op::Hammer, Before::Playing, 10, 1000, {true, true, true}, true},
      {"free hammer on enough coins with nothing to split",
       Op::Hammer,
       Before::Playing,
       10,
       1000,
       {false, true, true},
       true},
      {"lightning on a colour not on the board",
       Op::Lightning,
       Before::Playing,
       10,
       1000,
       {true, true, true},
       false,
       3},
      {"lightning on a colour past the choice", Op::Lightning, Before::Playing, 10, 1000, {true, true, true}, false, 5},
      {"lightning on no colour", Op::Lightning, Before::Playing, 10, 1000, {true, true, true}, false, -1},
      {"hammer while the shuffle's first use is taught", Op::Hammer, Before::Playing, 3, 1000, {true, false, true}},
      {"hammer while the lightning's first use is taught", Op::Hammer, Before::Playing, 4, 1000, {true, true, false}},
      {"shuffle while the lightning's first use is taught", Op::Shuffle, Before::Playing, 4, 1000, {true, true, false}},
      {"hammer once the moves ran out", Op::Hammer, Before::MovesOut},
      {"shuffle once the moves ran out", Op::Shuffle, Before::MovesOut},
      {"lightning once the moves ran out", Op::Lightning, Before::MovesOut},
      {"hammer on a full board", Op::Hammer, Before::BoardFull},
      {"extra moves while playing", Op::ExtraMoves},
      {"row clearing while playing", Op::ClearUpperRows},
      {"extra moves on a full board", Op::ExtraMoves, Before::BoardFull},
      {"row clearing out of moves", Op::ClearUpperRows, Before::MovesOut},
      {"extra moves on too few coins", Op::ExtraMoves, Before::MovesOut, 10, 149},
      {"row clearing on too few coins", Op::ClearUpperRows, Before::BoardFull, 10, 149},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    ModelGame game = GameFor(c);
    const Everything before = Read(game);
    EXPECT_FALSE(Use(game, c.op, c.colour));
    EXPECT_EQ(Read(game), before);
  }
}

// The same presses taken where the game lets them be: the fixtures above do
// not refuse for a reason of their own.
TEST(ModelGameBoosters, ThePressTheRefusalsStandBesideIsTaken) {
  const Refusal cases[] = {
      {"hammer at its unlock level", Op::Hammer, Before::Playing, 2},
      {"shuffle at its unlock level", Op::Shuffle, Before::Playing, 3, 1000, {true, true, true}},
      {"lightning at its unlock level", Op::Lightning, Before::Playing, 4},
      {"hammer on its price", Op::Hammer, Before::Playing, 10, 100},
      {"shuffle on its price", Op::Shuffle, Before::Playing, 10, 100},
      {"lightning on its price", Op::Lightning, Before::Playing, 10, 250},
      {"free hammer on too few coins with nothing to split",
       Op::Hammer,
       Before::Playing,
       10,
       99,
       {false, true, true},
       true},
      {"hammer once the shuffle was used", Op::Hammer, Before::Playing, 3},
      {"extra moves on their price", Op::ExtraMoves, Before::MovesOut, 10, 150},
      {"row clearing on its price", Op::ClearUpperRows, Before::BoardFull, 10, 150},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    ModelGame game = GameFor(c);
    EXPECT_TRUE(Use(game, c.op, c.colour));
  }
}

// What a booster costs: its price, or nothing on its first use, which it
// then spends; the offers always cost theirs.
TEST(ModelGameBoosters, ChargesThePriceOrSpendsTheFreeFirstUse) {
  struct Case {
    const char* name;
    Op op;
    Before before;
    bool firstUse;
    int colour;
    int cost;    // coins taken
    int earned;  // coins the items it clears bring
  };
  const Case cases[] = {
      {"hammer", Op::Hammer, Before::Playing, false, 0, 100, 0},
      {"hammer's first use", Op::Hammer, Before::Playing, true, 0, 0, 0},
      {"shuffle", Op::Shuffle, Before::Playing, false, 0, 100, 0},
      {"shuffle's first use", Op::Shuffle, Before::Playing, true, 0, 0, 0},
      {"lightning", Op::Lightning, Before::Playing, false, 2, 250, 1},
      {"lightning's first use", Op::Lightning, Before::Playing, true, 2, 0, 1},
      {"extra moves", Op::ExtraMoves, Before::MovesOut, false, 0, 150, 0},
      {"row clearing", Op::ClearUpperRows, Before::BoardFull, false, 0, 150, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Refusal setup{c.name, c.op, c.before};
    const int booster = c.op == Op::Hammer ? kHammer : c.op == Op::Shuffle ? kShuffle : kLightning;
    if (c.firstUse) setup.used[static_cast<std::size_t>(booster)] = false;
    ModelGame game = GameFor(setup);
    const int coins = game.coins();
    ASSERT_TRUE(Use(game, c.op, c.colour));
    EXPECT_EQ(game.coins(), coins - c.cost + c.earned);
    if (c.op == Op::Hammer || c.op == Op::Shuffle || c.op == Op::Lightning) {
      EXPECT_FALSE(game.NextUseIsFree(booster)) << "the next use is paid for";
    }
  }
}

TEST(ModelGameBoosters, TheHammerBreaksEveryPieceAndTheSinglesFall) {
  ModelGame game(SetupOf(Mixed()), 7);
  const std::vector<int> before = Cells(game);
  ASSERT_EQ(At(before, 2, 1), 4);
  ASSERT_EQ(At(before, 2, 0), -1);
  ASSERT_TRUE(game.Hammer());
  const std::vector<int> after = Cells(game);
  EXPECT_EQ(ListedPieces(game), 6) << "every item a piece of its own";
  EXPECT_EQ(At(after, 2, 0), 4) << "the pair's right half fell into the gap";
  EXPECT_EQ(At(after, 2, 1), -1);
  EXPECT_EQ(At(after, 1, 1), 2) << "its left half stays on the single below";
  EXPECT_EQ(At(after, 3, 1), board_rules::kFuzeColour);
  EXPECT_EQ(game.goals(), (std::vector<int>{3, 3, 3, 0, 0}));
  EXPECT_EQ(game.moves(), 10) << "a booster is not a move";
  EXPECT_FALSE(game.ended());
}

TEST(ModelGameBoosters, TheShuffleMovesEveryColourWithTheGamesGeneratorAndLeavesTheFuze) {
  ModelGame game(SetupOf(Mixed()), 7);
  const std::vector<int> before = Cells(game);
  // The game's draws as the scene takes them: the board's colours in list
  // order, shuffled by the game's generator.
  engine::Random expectedDraws = game.random();
  std::vector<int> listed = {0, 1, 6, 2, 4};
  zu::tarn::framework::extensions::ListExtensions::ShuffleWith(listed, expectedDraws);
  ASSERT_TRUE(game.Shuffle());
  const std::vector<int> after = Cells(game);
  const std::pair<int, int> places[] = {{0, 0}, {1, 0}, {3, 0}, {1, 1}, {2, 1}};
  for (std::size_t k = 0; k < std::size(places); ++k) {
    const auto [c, r] = places[k];
    SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
    EXPECT_EQ(At(after, c, r), listed[k]);
    EXPECT_NE(At(after, c, r), At(before, c, r)) << "with five colours apart, every one moves";
  }
  EXPECT_EQ(At(after, 3, 1), board_rules::kFuzeColour);
  engine::Random actual = game.random();
  EXPECT_EQ(actual.NextU64(), expectedDraws.NextU64()) << "as many draws as the scene's, no more";
}

TEST(ModelGameBoosters, TheLightningClearsItsColourCreditingEachItemAndThePieceItBrokeFalls) {
  ModelGame game(SetupOf(Mixed()), 7);
  ASSERT_TRUE(game.Lightning(2));
  const std::vector<int> after = Cells(game);
  EXPECT_EQ(std::count(after.begin(), after.end(), 2), 0);
  EXPECT_EQ(At(after, 2, 0), 4) << "the pair's other half split off and fell";
  EXPECT_EQ(game.goals(), (std::vector<int>{3, 3, 2, 0, 0}));
  EXPECT_FALSE(game.ended());

  // The last goal met by the lightning wins the level.
  ModelGame last(SetupOf(Mixed(), 10, {0, 0, 0, 0, 1}), 7);
  ASSERT_TRUE(last.Lightning(4));
  EXPECT_EQ(last.outcome(), Outcome::Won);
  EXPECT_TRUE(last.ended());
  EXPECT_EQ(last.coins(), 1000 - 250 + 1);
}

TEST(ModelGameBoosters, ExtraMovesPlayOnALevelLostOnMoves) {
  ModelGame game = GameFor({"", Op::ExtraMoves, Before::MovesOut});
  ASSERT_EQ(game.outcome(), Outcome::MovesOut);
  const int moves = game.moves();
  const std::vector<int> cells = Cells(game);
  ASSERT_TRUE(game.ExtraMoves());
  EXPECT_EQ(game.moves(), moves + 10);
  EXPECT_EQ(game.outcome(), Outcome::Playing);
  EXPECT_FALSE(game.ended());
  EXPECT_EQ(Cells(game), cells);
  // And the level takes moves again: the fuze fell to the floor with the drag.
  EXPECT_TRUE(game.Tap(PieceAt(game, 3, 0)));
}

TEST(ModelGameBoosters, TheRowClearingTakesEveryItemAboveTheSixthRowAndCreditsNothing) {
  ModelGame game = GameFor({"", Op::ClearUpperRows, Before::BoardFull});
  ASSERT_EQ(game.outcome(), Outcome::BoardFull);
  const std::vector<int> before = Cells(game);
  const std::vector<int> goals = game.goals();
  const int moves = game.moves();
  ASSERT_TRUE(game.ClearUpperRows());
  const std::vector<int> after = Cells(game);
  for (int r = 0; r < kRows; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(At(after, 0, r), r <= 5 ? At(before, 0, r) : -1);
  }
  EXPECT_EQ(game.goals(), goals);
  EXPECT_EQ(game.moves(), moves);
  EXPECT_EQ(game.outcome(), Outcome::Playing);
  EXPECT_FALSE(game.ended());
}

}  // namespace
