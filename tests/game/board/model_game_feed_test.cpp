// What the board model feeds: where a piece enters, which colours it takes,
// and whether the board's fullness asks for a wide piece or an ordinary one,
// read from the log of the turn that feeds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/random.h"
#include "engine/runtime/runtime.h"
#include "game/board/model_game.h"
#include "game/board/model_game_fixture.h"
#include "game/board/wrapper_container_item.h"
#include "game/support/shipped_assets.h"

namespace {

using board_rules::GameSetup;
using board_rules::ModelGame;
using board_rules::TurnEvent;
using board_rules::TurnEventKind;

constexpr int kSingle = 15;  // the shipped one-item template
constexpr int kWidth = 7, kHeight = 10;

struct Single {
  int column = 0, row = 0, colour = 0;
};

// The shipped templates, read through a runtime on the source tree's assets.
class ShippedTemplates {
 protected:
  // The shipped templates on a 7 x 10 board (two entry rows more), every goal
  // colour in play.
  GameSetup SetupOf(const std::vector<Single>& pieces) {
    std::vector<model_game_test::Placed> placed;
    for (const Single& s : pieces) placed.push_back({kSingle, s.column, s.row, {s.colour}});
    return model_game_test::SetupOf({.width = kWidth,
                                     .height = kHeight,
                                     .moves = 20,
                                     .goals = {50, 50, 50, 50, 50},
                                     .templates = *LoadWrapperContainerItem(rt.resources()),
                                     .fuzePrefabs = {},
                                     .storedLevel = 24},
                                    placed);
  }

  engine::Runtime rt{blockfuze::testing::ShippedAssets(), nullptr, nullptr};
};

// The generator moved on until `draws` holds for its next draws.
engine::Random Forced(std::uint64_t seed, const std::function<bool(engine::Random&)>& draws) {
  engine::Random random(seed);
  for (int i = 0; i < 100000; ++i) {
    engine::Random probe = random;
    if (draws(probe)) return random;
    random.Range(0, 2);
  }
  ADD_FAILURE() << "the generator never gave those draws";
  return random;
}

const TurnEvent* FirstFed(const board_rules::TurnLog& log) {
  const auto at = std::find_if(log.begin(), log.end(), [](const TurnEvent& e) { return e.kind == TurnEventKind::Fed; });
  return at == log.end() ? nullptr : &*at;
}

int WidthOf(const GameSetup& setup, int templateId) {
  return setup.templates.DraggableItemContainers[static_cast<std::size_t>(templateId)].Width;
}

struct EntryCase {
  const char* name;
  int emptyColumn;  // of row 0; -1 for none
  int draw;         // the entry column draw
  int column;       // where the three-wide piece enters
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class ModelGameEntryColumn : public ShippedTemplates, public ::testing::TestWithParam<EntryCase> {};

// A row of seven singles (but the empty column) is a nearly empty board: the
// end of a pass over it feeds pieces of a width class. The first draws are
// that class, the entry column and the width (three, of the classes not
// drawn since the last reset).
TEST_P(ModelGameEntryColumn, APieceEntersAtTheDrawnColumnWhileTheColumnsUpToItAreInPlay) {
  const EntryCase& t = GetParam();
  std::vector<Single> row;
  for (int c = 0; c < kWidth; ++c)
    if (c != t.emptyColumn) row.push_back({c, 0, c % 4});
  const GameSetup setup = SetupOf(row);
  ModelGame game(setup, Forced(7, [&t](engine::Random& r) {
                   const int first = r.Range(3, 6);
                   if (first == 3 || r.Range(0, kWidth) != t.draw) return false;
                   return r.Range(3, 6) == 3;
                 }));
  ASSERT_TRUE(game.Settle());
  const TurnEvent* fed = FirstFed(game.log());
  ASSERT_NE(fed, nullptr);
  EXPECT_EQ(WidthOf(setup, fed->value), 3);
  EXPECT_EQ(fed->column, t.column);
  EXPECT_EQ(fed->row, kHeight + 1) << "its origin row is the top row";
  ASSERT_FALSE(fed->colours.empty());
  for (const int colour : fed->colours) EXPECT_TRUE(colour >= 0 && colour < 5) << "a goal colour";

  // Its items hold the colours it was given: on the board at the end of the
  // turn, or as a clear of the turn took them.
  std::vector<std::pair<board_rules::ItemId, int>> colourOf;
  for (int p = 0; p < static_cast<int>(game.Board().pieces.size()); ++p) {
    const auto& ids = game.ItemsOf(game.IdOf(p));
    const auto& items = game.Board().pieces[static_cast<std::size_t>(p)].items;
    for (std::size_t k = 0; k < ids.size() && k < items.size(); ++k) colourOf.emplace_back(ids[k], items[k].colour);
  }
  for (const TurnEvent& e : game.log())
    if (e.kind == TurnEventKind::Cleared) colourOf.emplace_back(e.item, e.colour);
  ASSERT_EQ(fed->items.size(), fed->colours.size());
  for (std::size_t k = 0; k < fed->items.size(); ++k) {
    const auto at =
        std::find_if(colourOf.begin(), colourOf.end(), [&](const auto& c) { return c.first == fed->items[k]; });
    ASSERT_NE(at, colourOf.end()) << "item " << k;
    EXPECT_EQ(at->second, fed->colours[k]) << "item " << k;
  }
  // Fallen out of the entry rows by the end of the turn, as every piece fed
  // after it.
  for (const auto& piece : game.Board().pieces)
    for (const auto& item : piece.items) EXPECT_LT(item.row, kHeight) << "column " << item.column;
  EXPECT_EQ(game.log().back().kind, TurnEventKind::TouchBack);
}

INSTANTIATE_TEST_SUITE_P(Feed, ModelGameEntryColumn,
                         ::testing::Values(EntryCase{"SticksOutOnTheRight", -1, 5, 4},
                                           EntryCase{"FitsAtTheDraw", -1, 3, 3}, EntryCase{"DrawZero", -1, 0, 0},
                                           EntryCase{"EmptyColumnBeforeTheDraw", 2, 4, 0},
                                           EntryCase{"EmptyColumnIsTheDraw", 2, 2, 0},
                                           EntryCase{"EmptyColumnAfterTheDraw", 2, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FullnessCase {
  int items;
  bool wide;
};
void PrintTo(const FullnessCase& c, std::ostream* os) { *os << c.items << " items"; }

class ModelGameFeedKind : public ShippedTemplates, public ::testing::TestWithParam<FullnessCase> {};

// `items` items on the 84 cells: all but one fill columns 0..4 from the
// bottom, matching nothing; the last, at column 6, is moved to column 5 and
// clears nothing, so the pass after the drag feeds a piece. Past 10 % and up
// to 25 % full it is of a width class (three to five wide, whatever the
// draws); otherwise it is an ordinary piece, as narrow as one column for some
// draws. 8 items are 9.5 %, 9 are 10.7 %, 21 exactly 25 %, 22 are 26.2 %.
TEST_P(ModelGameFeedKind, FullnessAtTheFeedDecidesBetweenAWideAndAnOrdinaryPiece) {
  const FullnessCase& t = GetParam();
  std::vector<Single> pieces;
  for (int i = 0; i < t.items - 1; ++i) pieces.push_back({i % 5, i / 5, (i % 5 + 2 * (i / 5)) % 4});
  pieces.push_back({6, 0, 4});
  const GameSetup setup = SetupOf(pieces);
  int narrowest = kWidth;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    ModelGame game(setup, seed);
    const int last = static_cast<int>(game.Board().pieces.size()) - 1;
    ASSERT_TRUE(game.Drag(last, 5));
    const TurnEvent* fed = FirstFed(game.log());
    ASSERT_NE(fed, nullptr) << "seed " << seed;
    const int width = WidthOf(setup, fed->value);
    if (t.wide) {
      EXPECT_GE(width, 3) << "seed " << seed;
    }
    narrowest = std::min(narrowest, width);
  }
  if (!t.wide) {
    EXPECT_LT(narrowest, 3) << "an ordinary piece is narrow for some draws";
  }
}

INSTANTIATE_TEST_SUITE_P(Feed, ModelGameFeedKind,
                         ::testing::Values(FullnessCase{8, false}, FullnessCase{9, true}, FullnessCase{21, true},
                                           FullnessCase{22, false}),
                         [](const auto& info) { return "Items" + std::to_string(info.param.items); });

}  // namespace
