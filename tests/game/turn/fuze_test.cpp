// Fuze pieces: a tap blasts the fuze's line at once (credit and board), the
// items vanish one by one from the fuze outwards on game time, the halves
// fly off, and a fuze caught in the line fires in turn.
#include "game/turn/fuze.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/turn/fuze_prefab.h"
#include "game/turn/turn_fixture.h"

namespace turn_test {
namespace {

class FuzeTest : public TurnTest {
 protected:
  // Four of colour 3 stacked in column 3 clear into a fuze at (3, 0); row 0
  // keeps items at columns 0, 1, 5 and 6, with gaps at 2 and 4.
  static LevelSpec BlastRow() {
    LevelSpec level;
    for (int r = 0; r < 4; ++r) level.pieces.push_back(Single(3, r, 3));
    for (const Piece& p : {Single(0, 0, 1), Single(1, 0, 2), Single(5, 0, 0), Single(6, 0, 1), Single(0, 1, 2),
                           Single(0, 2, 1), Single(1, 1, 0), Single(1, 2, 2), Single(5, 1, 4), Single(6, 1, 2)})
      level.pieces.push_back(p);
    return level;
  }

  // Plays the level and settles its first pass, which makes the fuze pieces;
  // every fuze is made horizontal. The board's model takes the fuze templates
  // as the level starts, so the level starts again with the one template.
  void PlayAndMakeFuzes(const LevelSpec& level) {
    Play(level);
    grid()._fuzePrefabs = {DefaultFuzePrefabs()[1]};
    ASSERT_TRUE(grid()._fuzePrefabs.front().FuzeHorizontal);
    grid().RestartLevel();
    ASSERT_TRUE(h.Settle());
    grid().MoveAndSeparate();
    ASSERT_TRUE(h.Settle());
    ASSERT_TRUE(BoardConsistent());
  }

  Fuze* FuzeAt(int c, int r) {
    DraggableItem* item = h.ItemAt(c, r);
    return item ? item->gameObject().GetComponent<Fuze>() : nullptr;
  }
  engine::Handle<DraggableItem> Item(int c, int r) { return h.ItemAt(c, r); }
};

TEST_F(FuzeTest, ATapBlastsTheWholeRowAtOnceAndTheItemsVanishFromTheFuzeOutwards) {
  PlayAndMakeFuzes(BlastRow());
  Fuze* fuze = FuzeAt(3, 0);
  ASSERT_NE(fuze, nullptr);
  const engine::Handle<engine::GameObject> leftHalf(&fuze->_leftSprite->gameObject());
  const engine::Handle<engine::GameObject> rightHalf(&fuze->_rightSprite->gameObject());
  const auto near1 = Item(1, 0), far0 = Item(0, 0), near5 = Item(5, 0), far6 = Item(6, 0);
  const auto above = Item(0, 1);
  const std::vector<int> goals = ui().goalCounters();
  const int coins = Coins();

  h.Down(3, 0);
  ClearFeedback();
  h.Up();  // a tap
  EXPECT_EQ(Sounds(SoundTypes::Fuze), 1);
  EXPECT_EQ(Coins(), coins + 4) << "all four credited at the moment of firing";
  EXPECT_EQ(goals[1] - ui().goalCounters()[1], 2);
  EXPECT_EQ(goals[2] - ui().goalCounters()[2], 1);
  EXPECT_EQ(goals[0] - ui().goalCounters()[0], 1);
  EXPECT_EQ(Haptics(engine::HapticPreset::MediumImpact), 4 + 1) << "one per target, and the release";
  EXPECT_EQ(ui().MoveCounter(), 19) << "a tap costs its move at once";
  for (int c = 0; c < 7; ++c) EXPECT_EQ(h.ItemAt(c, 0), nullptr) << "the whole row is off the board, column " << c;
  EXPECT_TRUE(BoardConsistent());
  EXPECT_TRUE(above) << "only the row is blasted";

  struct Moment {
    int frame;  // after the tap's frame
    bool near, far;
  };
  int frame = 0;
  for (const Moment& m :
       {Moment{1, true, true}, Moment{2, false, true}, Moment{3, false, true}, Moment{4, false, false}}) {
    h.Frames(m.frame - frame);
    frame = m.frame;
    EXPECT_EQ(static_cast<bool>(near1), m.near) << "frame " << frame;
    EXPECT_EQ(static_cast<bool>(near5), m.near) << "frame " << frame;
    EXPECT_EQ(static_cast<bool>(far0), m.far) << "frame " << frame;
    EXPECT_EQ(static_cast<bool>(far6), m.far) << "frame " << frame;
  }

  // The halves fly apart for 0.75 s (45 frames), then go.
  h.Frames(44 - frame);
  ASSERT_TRUE(leftHalf && rightHalf);
  EXPECT_LT(leftHalf->position().x, -10);
  EXPECT_GT(rightHalf->position().x, 15);
  h.Frames(1);
  EXPECT_FALSE(leftHalf);
  EXPECT_FALSE(rightHalf);

  ASSERT_TRUE(h.Settle());
  EXPECT_TRUE(BoardConsistent());
  EXPECT_NE(h.ItemAt(0, 0), nullptr) << "what stood above the row fell into it";
}

TEST_F(FuzeTest, AFuzeInTheLineIsNotCreditedAndFiresItsOwnLineWhenItsTurnComes) {
  // Fuze A at (3, 0) from column 3; fuze B at (5, 0) from column 5, with two
  // items that fall onto it from above.
  LevelSpec level;
  for (int r = 0; r < 4; ++r) {
    level.pieces.push_back(Single(3, r, 3));
    level.pieces.push_back(Single(5, r, 4));
  }
  for (const Piece& p : {Single(5, 4, 0), Single(5, 5, 1), Single(0, 0, 1), Single(1, 0, 2), Single(6, 0, 0),
                         Single(0, 1, 0), Single(0, 2, 1), Single(0, 3, 0), Single(1, 1, 1), Single(1, 2, 0)})
    level.pieces.push_back(p);
  // The two fuze templates: A is made first and blasts its row, B its column.
  Play(level);
  const std::vector<ContainerTemplate>& prefabs = grid()._fuzePrefabs;
  ASSERT_EQ(prefabs.size(), 2u);
  ASSERT_TRUE(prefabs[1].FuzeHorizontal && !prefabs[0].FuzeHorizontal);
  ASSERT_TRUE(
      ForceNextDraws(rt().random(), [](engine::Random& r) { return r.Range(0, 2) == 1 && r.Range(0, 2) == 0; }));
  grid().MoveAndSeparate();
  ASSERT_TRUE(h.Settle());
  ASSERT_TRUE(BoardConsistent());
  ASSERT_NE(FuzeAt(3, 0), nullptr);
  ASSERT_TRUE(FuzeAt(3, 0)->IsHorizontal());
  Fuze* second = FuzeAt(5, 0);
  ASSERT_NE(second, nullptr);
  ASSERT_FALSE(second->IsHorizontal()) << "B blasts its column";
  const engine::Handle<engine::GameObject> secondHalf(&second->_rightSprite->gameObject());
  const auto onB1 = Item(5, 1), onB2 = Item(5, 2);
  ASSERT_TRUE(onB1 && onB2);
  const int coins = Coins();

  h.Down(3, 0);
  h.Up();
  EXPECT_EQ(Coins(), coins + 3) << "columns 0, 1 and 6; not the fuze at 5";
  EXPECT_NE(h.ItemAt(5, 1), nullptr) << "B's column waits for B";
  h.Frames(1);
  EXPECT_EQ(Coins(), coins + 3);
  h.Frames(1);  // 0.03 s: B's removal step: it fires from where it lay
  EXPECT_EQ(Coins(), coins + 5);
  EXPECT_EQ(h.ItemAt(5, 1), nullptr);
  EXPECT_EQ(h.ItemAt(5, 2), nullptr);
  EXPECT_TRUE(onB1 && onB2) << "credited, not yet gone";
  h.Frames(2);
  EXPECT_FALSE(onB1) << "0.03 s after B fired";
  EXPECT_TRUE(onB2);
  h.Frames(2);
  EXPECT_FALSE(onB2);
  ASSERT_TRUE(secondHalf);
  EXPECT_NEAR(secondHalf->position().x, 5.5f, 0.3f) << "B's halves fly along its column, from where it lay";
  EXPECT_GT(secondHalf->position().y, 0.5f);

  ASSERT_TRUE(h.Settle());
  EXPECT_TRUE(BoardConsistent());
}

TEST_F(FuzeTest, APausedGameHoldsTheRemovalButNotTheFlights) {
  PlayAndMakeFuzes(BlastRow());
  Fuze* fuze = FuzeAt(3, 0);
  ASSERT_NE(fuze, nullptr);
  const engine::Handle<engine::GameObject> rightHalf(&fuze->_rightSprite->gameObject());
  const auto near5 = Item(5, 0), far6 = Item(6, 0);
  h.Down(3, 0);
  h.Up();
  rt().time().timeScale = 0;  // the settings panel is open
  h.Frames(60);
  EXPECT_TRUE(near5 && far6) << "the removal waits on game time";
  ASSERT_TRUE(rightHalf) << "its side is not done: the half stays";
  for (auto* renderer : rightHalf->GetComponents<engine::SpriteRenderer>()) EXPECT_FALSE(renderer->enabled());

  rt().time().timeScale = 1;
  h.Frames(2);
  EXPECT_FALSE(near5);
  EXPECT_TRUE(far6);
  h.Frames(2);
  EXPECT_FALSE(far6);
  EXPECT_FALSE(rightHalf) << "gone with its side's last step";
  ASSERT_TRUE(h.Settle());
  EXPECT_TRUE(BoardConsistent());
}

}  // namespace
}  // namespace turn_test
