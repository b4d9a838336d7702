// The entry rows' band on the real scene: it warns once a turn ends with an
// item standing in the entry rows, pulses while it warns, and starts calm
// with every level.
#include "game/board/entry_band.h"

#include "engine/render/sprite_renderer.h"
#include "game/turn/turn_fixture.h"

namespace turn_test {
namespace {

class EntryBandTest : public TurnTest {
 protected:
  // Five columns, three rows and the two entry rows (3 and 4). A tower in
  // column 0 (optionally topped by an item in the lower entry row) and a
  // blue pair that the single at column 4 completes from column 3. The
  // board stays over a tenth full, so the turn ends without a feed.
  static LevelSpec Tower(bool intoEntryRows) {
    LevelSpec level;
    level.width = 5;
    level.height = 3;
    level.pieces = {Single(0, 0, 4), Single(0, 1, 3), Single(0, 2, 4), Piece{2, 1, 0, {0, 0}}, Single(4, 0, 0)};
    if (intoEntryRows) level.pieces.push_back(Single(0, 3, 2));
    return level;
  }

  EntryBand& Band() { return *grid().entryBand(); }
  engine::Color Glow() { return Band()._glow->color; }
};

// Whether an item stands in the lower entry row when the turn ends.
class EntryBandWarning : public EntryBandTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EntryBandWarning, FollowsTheEntryRowsAtATurnsEndAndPulsesWhileItWarns) {
  const bool itemInEntryRows = GetParam();
  Play(Tower(itemInEntryRows));
  ASSERT_NE(grid().entryBand(), nullptr);
  EXPECT_FALSE(Band().IsWarning()) << "nothing is said before a turn has ended";

  DragAndRelease(4, 0, 3);
  h.Frames(3);
  EXPECT_FALSE(Band().IsWarning()) << "nor while the turn runs";
  ASSERT_TRUE(h.Settle());
  ASSERT_EQ(h.ItemAt(3, 0), nullptr) << "the blues cleared";
  ASSERT_EQ(h.ItemAt(0, 3) != nullptr, itemInEntryRows);
  EXPECT_EQ(Band().IsWarning(), itemInEntryRows);

  const engine::Color before = Glow();
  h.Frames(10);
  EXPECT_EQ(Glow() != before, itemInEntryRows) << "only a warning pulses";
}

INSTANTIATE_TEST_SUITE_P(EntryRows, EntryBandWarning, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "ItemInTheLowerEntryRow" : "EntryRowsEmpty";
                         });

TEST_F(EntryBandTest, ARestartedLevelStartsCalm) {
  Play(Tower(true));
  DragAndRelease(4, 0, 3);
  ASSERT_TRUE(h.Settle());
  ASSERT_TRUE(Band().IsWarning());
  grid().RestartLevel();
  h.Frames(3);
  ASSERT_NE(grid().entryBand(), nullptr);
  EXPECT_FALSE(Band().IsWarning());
}

}  // namespace
}  // namespace turn_test
