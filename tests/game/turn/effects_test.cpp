// Board effects: the camera shake and the level-end clear.
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/particles/particle_burst.h"
#include "game/turn/turn_fixture.h"

namespace turn_test {
namespace {

// Runs two board effects frame by frame and compares what is visible after each step with the
// timing and limits expected of them. The shake test samples the main camera's tilt, starts a
// second shake in the middle of the first and waits for rest. The clear test follows twenty pieces
// through handles and checks the frame in which each one disappears, then that coins, goals and
// match sounds did not change.
class EffectsTest : public TurnTest {
 protected:
  // Takes the largest absolute angle of the three axes, so a swing counts whichever axis it uses.
  static float Tilt(const engine::GameObject& camera) {
    const engine::Vec3 e = camera.localEulerAngles();
    return std::max({std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)});
  }
};

TEST_F(EffectsTest, ACameraShakeSwingsWithinADegreeAndASecondOneRestartsFromZero) {
  LevelSpec level;
  level.pieces = {Single(0, 0, 0)};
  Play(level);
  engine::GameObject& camera = engine::Camera::main(engine::Runtime::Current().world())->gameObject();
  grid().CameraShake();
  float largest = 0;
  for (int frame = 0; frame < 10; ++frame) {
    h.Frames(1);
    largest = std::max(largest, Tilt(camera));
  }
  EXPECT_GT(largest, 0.1f) << "it swings";
  EXPECT_LE(largest, 1.0f + 1e-3f) << "by at most its strength";
  EXPECT_GT(Tilt(camera), 0.f) << "mid-shake";

  grid().CameraShake();  // kills the first: back at zero before the second starts
  EXPECT_FLOAT_EQ(Tilt(camera), 0.f);
  h.Frames(10);
  EXPECT_LE(Tilt(camera), 1.0f + 1e-3f) << "the second swings around zero, not around the first's tilt";
  h.Seconds(0.5);
  EXPECT_FLOAT_EQ(Tilt(camera), 0.f);
}

TEST_F(EffectsTest, TheLevelEndClearTakesThePiecesOneBy0035SecondsWithoutCredit) {
  LevelSpec level;
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 4; ++r) level.pieces.push_back(Patterned(c, r));
  Play(level);
  // Handles test false once their piece is destroyed, where raw pointers would be left dangling.
  std::vector<engine::Handle<DraggableItemContainer>> pieces;  // in the order the world lists them
  for (DraggableItemContainer* c : rt().world().FindObjectsOfType<DraggableItemContainer>(true)) pieces.emplace_back(c);
  ASSERT_EQ(pieces.size(), 20u);
  const int coins = Coins();
  const std::vector<int> goals = ui().goalCounters();
  const std::size_t burstsBefore = rt().world().FindObjectsOfType<engine::ParticleBurst>(true).size();

  grid().ExplodeAllItem();
  // Unhooked, so that their removal no longer reaches the board.
  EXPECT_TRUE(pieces.back()->OnDraggableItemContainerDestroy.Empty());
  EXPECT_TRUE(pieces.back()->OnAddNewDraggableItemContainer.Empty());
  // Piece i goes in the first frame at or after i x 0.035 s.
  int frame = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Piece 1 is due at 0.035 x 60 = 2.1, so in frame 3. Piece 10 lands on 21 exactly, and the
    // small subtraction keeps rounding noise from lifting it to 22. Piece 0 gives 0 and is raised
    // to 1, the first frame that can run.
    const int due = std::max(1, static_cast<int>(std::ceil(static_cast<double>(i) * 0.035 * 60 - 1e-6)));
    // Stops one frame short of the due one, so the piece is seen alive just before it goes. Due
    // frames lie at least two apart, so the count is never negative.
    h.Frames(due - 1 - frame);
    frame = due - 1;
    EXPECT_TRUE(pieces[i]) << "piece " << i << " before its turn";
    h.Frames(1);
    frame = due;
    EXPECT_FALSE(pieces[i]) << "piece " << i << " at " << due << " frames";
  }
  EXPECT_EQ(frame, 40) << "the last of 20 goes 19 x 0.035 s after the start";
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(ui().goalCounters(), goals);
  EXPECT_EQ(Sounds(SoundTypes::Match), 0);
  EXPECT_GT(rt().world().FindObjectsOfType<engine::ParticleBurst>(true).size(), burstsBefore);
  EXPECT_TRUE(BoardConsistent()) << "the emptied cells are free again";
  for (int c = 0; c < grid().width(); ++c) EXPECT_FALSE(grid().GetTileValue(c, 0)->IsDirty);
}

TEST_F(EffectsTest, AWonBoardClearsItselfAsTheLevelEndSoundPlaysThreeQuartersOfASecondAfterTheWin) {
  // Three of colour 0 already in a row meet the only goal in the first pass.
  LevelSpec level;
  level.goals = {3, 0, 0, 0, 0};
  for (int c = 0; c < 3; ++c) level.pieces.push_back(Single(c, 0, 0));
  level.pieces.push_back(Single(5, 0, 1));
  Play(level);
  const engine::Handle<DraggableItemContainer> spare(ContainerAt(5, 0));
  ASSERT_TRUE(spare);

  grid().MoveAndSeparate();
  h.Frames(12);  // the pass's clear wins the level
  ASSERT_TRUE(grid().IsLevelEnd());
  ClearFeedback();
  h.Frames(44);
  EXPECT_EQ(Sounds(SoundTypes::LevelEnd), 0);
  EXPECT_TRUE(spare);
  h.Frames(1);  // 0.75 s
  EXPECT_EQ(Sounds(SoundTypes::LevelEnd), 1);
  h.Frames(1);  // the clear's first piece goes in the frame after it starts
  EXPECT_FALSE(spare);
}

}  // namespace
}  // namespace turn_test
