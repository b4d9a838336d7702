// The match check of a settle pass: which groups clear, what they credit,
// where a big clear leaves its fuze piece, and the splits that follow.
#include <array>
#include <optional>

#include "game/turn/turn_fixture.h"

namespace turn_test {
namespace {

struct Cell {
  int c, r;
};

// One board and the outcome expected of a single pass over it. The credited array is
// aggregate-initialised, so `{}` means no goal step for any colour; coins are kept apart because a
// clear can pay coins without moving a goal, as four items of colour 6 do.
struct MatchCase {
  const char* name;
  int width;
  std::vector<Piece> pieces;
  std::vector<Cell> cleared;
  std::array<int, 5> credited;  // goal steps per colour 0..4
  int coins;
  std::optional<Cell> fuze;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name when a test fails,
// in place of the raw bytes of the struct.
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class MatchTest : public TurnTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MatchTest, ClearsEveryGroupOfThreeAndCreditsIt) {
  const MatchCase& t = GetParam();
  LevelSpec level;
  level.width = t.width;
  level.pieces = t.pieces;
  Play(level);
  // Handles are taken before the pass because a cleared item can no longer be looked up by its
  // cell. Colour k of a piece is taken to lie at x + k, so a case may use singles and flat pieces,
  // but not an upright one.
  std::vector<std::pair<Cell, engine::Handle<DraggableItem>>> before;
  for (const Piece& p : t.pieces)
    for (int k = 0; k < static_cast<int>(p.colors.size()); ++k)
      before.emplace_back(Cell{p.x + k, p.y}, h.ItemAt(p.x + k, p.y));
  // A copy, since the counters count down during the pass and the credit is read as before minus
  // after.
  const std::vector<int> goals = ui().goalCounters();

  // A pass over a board at rest: its after-fall step, with the check, runs
  // 0.2 s after it starts, and every cleared item sounds in that frame.
  grid().MoveAndSeparate();
  // At 60 frames a second 0.2 s is 12 frames: eleven must stay silent and the twelfth must clear,
  // which pins the step to its exact frame.
  h.Frames(11);
  EXPECT_EQ(Sounds(SoundTypes::Match), 0);
  h.Frames(1);
  // Feedback is counted per item, not per group or per credit: two groups of three give 6 sounds,
  // though they pay 12 coins.
  const int n = static_cast<int>(t.cleared.size());
  EXPECT_EQ(Sounds(SoundTypes::Match), n);
  EXPECT_EQ(Haptics(engine::HapticPreset::LightImpact), n);

  for (const auto& [cell, item] : before) {
    const bool cleared =
        std::any_of(t.cleared.begin(), t.cleared.end(), [&](const Cell& x) { return x.c == cell.c && x.r == cell.r; });
    // Checked both ways: a listed item must be gone, and an unlisted one, such as the pair at
    // columns 4 and 5 of ThreeAndASeparatePair, must still be alive.
    EXPECT_EQ(static_cast<bool>(item), !cleared) << "the item at (" << cell.c << ", " << cell.r << ")";
  }
  for (int colour = 0; colour < 5; ++colour)
    EXPECT_EQ(goals[static_cast<std::size_t>(colour)] - ui().goalCounters()[static_cast<std::size_t>(colour)],
              t.credited[static_cast<std::size_t>(colour)])
        << "colour " << colour;
  // No difference is needed here, because Play starts the level with zero coins.
  EXPECT_EQ(Coins(), t.coins);

  std::vector<DraggableItemContainer*> fuzes;
  for (DraggableItemContainer* c : Containers())
    if (c->IsFuze()) fuzes.push_back(c);
  if (t.fuze) {
    // An assertion rather than an expectation, because front() on an empty vector would be
    // undefined.
    ASSERT_EQ(fuzes.size(), 1u);
    const engine::Vec3 at = fuzes.front()->gameObject().position();
    EXPECT_FLOAT_EQ(at.x, static_cast<float>(t.fuze->c));
    EXPECT_FLOAT_EQ(at.y, static_cast<float>(t.fuze->r));
    EXPECT_EQ(ContainerAt(t.fuze->c, t.fuze->r), fuzes.front()) << "registered at once";
  } else {
    EXPECT_TRUE(fuzes.empty());
  }
  // The board must agree with itself in the very frame of the clear, before anything has settled,
  // and again once the pass is over.
  EXPECT_TRUE(BoardConsistent());
  ASSERT_TRUE(h.Settle());
  EXPECT_TRUE(BoardConsistent());
}

// Rows of singles from (x, y) rightwards.
std::vector<Piece> Row(int x, int y, std::vector<int> colours) {
  // The column advances by one per colour, so Row(2, 0, {3, 3, 3, 3}) fills columns 2 to 5.
  std::vector<Piece> row;
  for (int colour : colours) row.push_back(Single(x++, y, colour));
  return row;
}
std::vector<Piece> Join(std::vector<std::vector<Piece>> parts) {
  std::vector<Piece> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// In CornersOnly equal colours touch just diagonally, so nothing clears. TwoGroupsOfOneColour
// shows that the doubling and the fuze go by colour and not by group: neither group reaches four,
// yet the six items together credit 12 and leave one fuze, at column 1. The name of each case
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Turn, MatchTest,
    ::testing::Values(
        MatchCase{"LShape",
                  7,
                  Join({Row(0, 0, {0, 0}), Row(0, 1, {0})}),
                  {{0, 0}, {1, 0}, {0, 1}},
                  {3, 0, 0, 0, 0},
                  3,
                  std::nullopt},
        MatchCase{"CornersOnly", 7, Join({Row(0, 0, {0, 1, 0}), Row(0, 1, {1, 0, 1})}), {}, {}, 0, std::nullopt},
        MatchCase{"ThreeAndASeparatePair",
                  7,
                  Row(0, 0, {1, 1, 1, 2, 1, 1}),
                  {{0, 0}, {1, 0}, {2, 0}},
                  {0, 3, 0, 0, 0},
                  3,
                  std::nullopt},
        MatchCase{"OneContainerOfThree",
                  7,
                  {Piece{kI3, 1, 0, {2, 2, 2}}},
                  {{1, 0}, {2, 0}, {3, 0}},
                  {0, 0, 3, 0, 0},
                  3,
                  std::nullopt},
        // Four or more of a colour count twice and leave a fuze piece where the
        // lowest column's lowest item was.
        MatchCase{"FourInARow",
                  7,
                  Join({Row(0, 0, {0}), Row(2, 0, {3, 3, 3, 3})}),
                  {{2, 0}, {3, 0}, {4, 0}, {5, 0}},
                  {0, 0, 0, 8, 0},
                  8,
                  Cell{2, 0}},
        MatchCase{"TwoGroupsOfOneColour",
                  8,
                  Join({Row(1, 0, {4}), Row(1, 1, {4}), Row(1, 2, {4}), Row(5, 0, {4, 4, 4})}),
                  {{1, 0}, {1, 1}, {1, 2}, {5, 0}, {6, 0}, {7, 0}},
                  {0, 0, 0, 0, 12},
                  12,
                  Cell{1, 0}},
        // Colours past the goal colours clear and earn coins, but make no fuze.
        MatchCase{"FourOfColourSix", 7, Row(0, 0, {6, 6, 6, 6}), {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {}, 4, std::nullopt},
        MatchCase{"FuzeIdNeverMatches", 7, Row(0, 0, {100, 100, 100}), {}, {}, 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class SplitTest : public TurnTest {};

TEST_F(SplitTest, APieceThatLostItsMiddleItemBreaksIntoOneItemPieces) {
  LevelSpec level;
  // The two singles stand on the middle item, so column 1 holds three of colour 1 and clears,
  // leaving colours 2 and 3 of the flat piece at columns 0 and 2 with a gap between them.
  level.pieces = {Piece{kI3, 0, 0, {2, 1, 3}}, Single(1, 1, 1), Single(1, 2, 1)};
  Play(level);
  grid().MoveAndSeparate();
  h.Frames(12);
  DraggableItemContainer* left = ContainerAt(0, 0);
  DraggableItemContainer* right = ContainerAt(2, 0);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_NE(left, right);
  for (DraggableItemContainer* piece : {left, right}) {
    EXPECT_EQ(piece->PrefabID(), DraggableItemContainer::kSplitPrefabId);
    EXPECT_EQ(piece->DraggableItems().size(), 1u);
    const auto live = Containers();
    EXPECT_NE(std::find(live.begin(), live.end(), piece), live.end()) << "the board adopted it";
  }
  // Three containers started; both singles' containers went with their items, and the two halves
  // replace the flat one.
  EXPECT_EQ(Containers().size(), 2u) << "the old piece left the board's list";
  ASSERT_TRUE(h.Settle());
  EXPECT_TRUE(BoardConsistent());
}

}  // namespace
}  // namespace turn_test
