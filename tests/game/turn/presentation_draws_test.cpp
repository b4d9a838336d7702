// What the board and the interface show beyond the rules takes no draw from
// the game's generator, so a model of the game that shows nothing replays
// the same game: a fuze's burning wick, the entry rows' pulse, the coins'
// flights and the success panel's confetti.
#include "game/board/entry_band.h"
#include "game/turn/fuze.h"
#include "game/turn/turn_fixture.h"
#include "game/ui/coin_flights.h"
#include "game/ui/confetti.h"
#include "game/ui/success_reward.h"

namespace turn_test {
namespace {

class PresentationDrawsTest : public TurnTest {
 protected:
  // Whether the game's generator is where `before` says it was.
  ::testing::AssertionResult Untouched(engine::Random before) {
    if (before.NextU64() == rt().random().NextU64()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the game's generator was drawn from";
  }
};

TEST_F(PresentationDrawsTest, TheEffectsThatRunOnTheirOwnTakeNoDrawFromTheGamesGenerator) {
  // Four of colour 3 in column 3 clear into a fuze; the board stays still after.
  LevelSpec level;
  for (int r = 0; r < 4; ++r) level.pieces.push_back(Single(3, r, 3));
  for (const Piece& p : {Single(0, 0, 1), Single(1, 0, 2), Single(5, 0, 0), Single(6, 0, 1)}) level.pieces.push_back(p);
  Play(level);
  grid().MoveAndSeparate();
  ASSERT_TRUE(h.Settle());
  ASSERT_NE(h.ItemAt(3, 0), nullptr);
  ASSERT_NE(h.ItemAt(3, 0)->gameObject().GetComponent<Fuze>(), nullptr) << "a fuze stands there, its wick burning";
  grid().entryBand()->SetWarning(true);

  const engine::Random before = rt().random();
  ui()._coinFlights->Launch({100, 400}, 7, 0.1f);
  ui()._successReward->Show(12);
  ASSERT_GT(ui()._successReward->_confetti->Alive(), 0);
  h.Seconds(2.5);
  EXPECT_EQ(ui()._coinFlights->Pending(), 0) << "the coins have landed";
  EXPECT_TRUE(Untouched(before));
}

}  // namespace
}  // namespace turn_test
