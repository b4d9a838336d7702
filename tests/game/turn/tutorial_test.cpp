// The first level's tutorial, played through from a fresh install: a guided
// drag, a second one that makes a fuze, the fuze tap, and the last drag.
#include "engine/camera/camera.h"
#include "engine/physics/collider_2d.h"
#include "engine/services/sdk_screen.h"
#include "engine/ui/button.h"
#include "game/turn/fuze.h"
#include "game/turn/turn_fixture.h"
#include "game/turn/tutorial_guide.h"

namespace turn_test {
namespace {

// Containers 0, 7 and 5 are taught. Step 1 moves container 0 (colour 0) onto
// a colour-0 pair in column 2, which clears it; step 2 moves container 1 (an
// upright pair of colour 2) beside another pair of colour 2, which makes a
// fuze at (3, 0); the fuze blasts row 0; step 4 moves container 2 from column
// 6 to 7. The fillers (colours 3 and 4, side by side never equal) keep the
// board over 10 % full throughout, so that nothing is fed at a turn's end.
LevelSpec TutorialLevel() {
  LevelSpec level;
  level.width = 9;
  level.height = 6;
  level.pieces = {
      Single(1, 4, 0),  // 0: taught first
      Single(1, 0, 3), Single(1, 1, 4),
      Single(1, 2, 3), Single(1, 3, 4),
      Single(6, 1, 1),                                  // 5: taught last
      Single(6, 0, 3), Piece{kUpright2, 2, 1, {2, 2}},  // 7: taught second
      Single(2, 2, 0), Single(2, 3, 0),
      Single(4, 0, 2), Single(5, 0, 2),
      Single(7, 0, 4), Single(8, 0, 3),
      Single(8, 1, 4), Single(8, 2, 3),
      Single(8, 3, 4), Single(8, 4, 3),
      Single(0, 0, 4), Single(0, 1, 3),
      Single(0, 2, 4), Single(0, 3, 3),
  };
  return level;
}

class TutorialTest : public TurnTest {
 protected:
  void PlayFreshInstall() {
    h.WriteLevelFile("LevelData_0001_Tutorial", LevelJson(TutorialLevel()));
    h.SetPref("Level", 1);
    h.SetPref("TotalMoney", 0);
    h.Start(6);
    ClearFeedback();
    for (DraggableItemContainer* c : Containers()) start_.emplace_back(c);
  }
  int Tutorial() { return grid().gameModel().Tutorial(); }
  bool Takeable(const engine::Handle<DraggableItemContainer>& c) {
    const DraggableItem* item = c ? c->DraggableItems().front().get() : nullptr;
    const auto* collider = item ? item->gameObject().GetComponent<engine::Collider2D>() : nullptr;
    return collider && collider->enabled();
  }
  bool Shown(const engine::Handle<engine::GameObject>& background) { return background && background->activeSelf(); }
  std::vector<engine::Handle<DraggableItemContainer>> start_;  // in level file order
};

TEST_F(TutorialTest, TeachesFourStepsAndThenFreesEveryPiece) {
  PlayFreshInstall();
  GridManager& g = grid();
  ASSERT_EQ(start_.size(), 22u);
  const auto first = start_[0], second = start_[7], last = start_[5], filler = start_[2];

  // Step 1: only the first taught piece can be taken, within columns 1 to 2.
  EXPECT_EQ(Tutorial(), 1);
  EXPECT_TRUE(Shown(g._firstTutorialBG));
  EXPECT_TRUE(Takeable(first));
  EXPECT_FALSE(Takeable(second));
  EXPECT_FALSE(Takeable(filler));
  // A release where it was taken keeps the step and costs nothing.
  h.Drag(1, 4, 1);
  EXPECT_EQ(Tutorial(), 1);
  EXPECT_EQ(ui().MoveCounter(), 20);
  // Pulled far right, it stops at column 2, onto the colour-0 pair.
  DragAndRelease(1, 4, 5);
  EXPECT_EQ(Tutorial(), 2);
  EXPECT_FALSE(Shown(g._firstTutorialBG));
  EXPECT_FALSE(Shown(g._secondTutorialBG)) << "shown 1 s later";
  EXPECT_TRUE(Takeable(second));
  EXPECT_FALSE(Takeable(filler));
  ASSERT_TRUE(h.Settle());
  EXPECT_FALSE(first) << "it cleared with the pair";
  h.Seconds(1);
  EXPECT_TRUE(Shown(g._secondTutorialBG));
  EXPECT_TRUE(BoardConsistent());

  // Step 2: the upright pair moves from column 2 to 3 and makes a fuze at
  // (3, 0), from the tutorial's fuze template.
  h.Drag(2, 0, 3);
  EXPECT_EQ(Tutorial(), 3);
  EXPECT_FALSE(second);
  Fuze* fuze = h.ItemAt(3, 0) ? h.ItemAt(3, 0)->gameObject().GetComponent<Fuze>() : nullptr;
  ASSERT_NE(fuze, nullptr);
  EXPECT_EQ(fuze->IsHorizontal(), g._fuzePrefabs[1].FuzeHorizontal);
  h.Seconds(1);
  EXPECT_TRUE(Shown(g._thirdTutorialBG));
  EXPECT_FALSE(Shown(g._secondTutorialBG));

  // Step 3: a piece taken now is stuck; the tap on the fuze moves on.
  ClearFeedback();
  h.Down(3, 0);
  EXPECT_EQ(Sounds(SoundTypes::Stuck), 1);
  h.Up();
  EXPECT_EQ(Tutorial(), 4);
  EXPECT_FALSE(Shown(g._thirdTutorialBG));
  EXPECT_TRUE(Takeable(last)) << "after the tap's release only the last taught piece";
  EXPECT_FALSE(Takeable(filler));
  ASSERT_TRUE(h.Settle());
  h.Seconds(1);
  EXPECT_TRUE(Shown(g._fourthTutorialBG));
  EXPECT_TRUE(BoardConsistent());

  // Step 4: the last piece, blasted down onto row 0, moves from 6 to 7.
  ASSERT_EQ(ContainerAt(6, 0), last.get());
  DragAndRelease(6, 0, 7);
  EXPECT_EQ(Tutorial(), 5);
  EXPECT_FALSE(Shown(g._fourthTutorialBG));
  EXPECT_FALSE(Takeable(filler));
  h.Frames(6);  // 0.1 s
  EXPECT_TRUE(Takeable(filler)) << "every piece can be taken again";
  ASSERT_TRUE(h.Settle());
  EXPECT_TRUE(BoardConsistent());
}

// Cell (c, r) on the screen: world x c to c + 1, y r - 1 to r.
engine::Rect CellOnScreen(int c, int r) {
  const engine::Camera* camera = engine::Camera::main(engine::Runtime::Current().world());
  const engine::Vec2 a = camera->WorldToScreenPoint({static_cast<float>(c), static_cast<float>(r), 0});
  const engine::Vec2 b = camera->WorldToScreenPoint({static_cast<float>(c + 1), static_cast<float>(r - 1), 0});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  constexpr float kEdge = 1;  // pixels shared along a border do not count
  return a.x + kEdge < b.x + b.w && b.x + kEdge < a.x + a.w && a.y + kEdge < b.y + b.h && b.y + kEdge < a.y + a.h;
}

// The tutorial begins once no consent form can cover the board: on a fresh
// install whose form is up, not before the player has chosen, and meanwhile
// no piece can be taken; where no form comes, within the frames the
// gathering takes.
TEST_F(TutorialTest, BeginsOnlyOnceTheConsentFormCannotCoverTheBoard) {
  struct Case {
    const char* name;
    engine::ConsentMode consent;
    bool form;
  };
  const Case cases[] = {
      {"a form to answer", engine::ConsentMode::FirstRun, true},
      {"no form needed", engine::ConsentMode::NotRequired, false},
      {"chosen on an earlier run", engine::ConsentMode::Obtained, false},
      {"the update fails", engine::ConsentMode::UpdateError, false},
      {"the form fails", engine::ConsentMode::FormError, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    blockfuze::testing::GameHarness harness;
    harness.SetConsent(c.consent);
    harness.WriteLevelFile("LevelData_0001_Tutorial", LevelJson(TutorialLevel()));
    harness.SetPref("Level", 1);
    harness.Start(6);
    GridManager& g = harness.grid();
    engine::Runtime& rt = harness.runtime();
    if (c.form) {
      // The form stays up for as long as the player lets it.
      for (int second = 0; second < 3; ++second) {
        harness.Seconds(1);
        ASSERT_EQ(rt.sdkScreen(), engine::SdkScreen::ConsentForm);
        EXPECT_EQ(g.gameModel().Tutorial(), 0);
        EXPECT_FALSE(Shown(g._firstTutorialBG));
        for (const auto& container : g.draggableItemContainers()) EXPECT_FALSE(Takeable(container));
      }
      engine::GameObject* accept = rt.world().Find("ConsentAccept");
      ASSERT_NE(accept, nullptr);
      harness.Press(accept->GetComponent<engine::Button>());
    }
    harness.Frames(3);
    EXPECT_EQ(rt.sdkScreen(), engine::SdkScreen::None);
    EXPECT_EQ(g.gameModel().Tutorial(), 1);
    EXPECT_TRUE(Shown(g._firstTutorialBG));
    const auto& containers = g.draggableItemContainers();
    ASSERT_EQ(containers.size(), 22u);
    for (std::size_t i = 0; i < containers.size(); ++i) EXPECT_EQ(Takeable(containers[i]), i == 0) << "container " << i;
  }
}

class TutorialGuideTest : public TutorialTest {
 protected:
  TutorialGuide& Guide() { return *rt().world().FindFirstObjectOfType<TutorialGuide>(); }
  bool Lit(int c, int r) {
    for (const engine::Rect& d : Guide().dimmed())
      if (Overlap(d, CellOnScreen(c, r))) return false;
    return true;
  }
  bool Dimmed(int c, int r) {
    const engine::Rect cell = CellOnScreen(c, r);
    const engine::Vec2 centre{cell.x + cell.w / 2, cell.y + cell.h / 2};
    for (const engine::Rect& d : Guide().dimmed())
      if (centre.x > d.x && centre.x < d.x + d.w && centre.y > d.y && centre.y < d.y + d.h) return true;
    return false;
  }
  void ExpectColumnLit(int column) {
    for (int r = 0; r < grid().height(); ++r) EXPECT_TRUE(Lit(column, r)) << "column " << column << " row " << r;
  }
};

TEST_F(TutorialGuideTest, EachStepLightsItsPieceAndColumnAndAHandShowsTheGesture) {
  PlayFreshInstall();
  h.Frames(2);
  // Step 1: the piece at (1, 4) goes to column 2; the rest of the board is dimmed.
  EXPECT_TRUE(Guide().handShown());
  EXPECT_TRUE(Lit(1, 4));
  ExpectColumnLit(2);
  for (const auto& [c, r] : {std::pair{0, 0}, {1, 0}, {3, 0}, {8, 2}, {1, 5}})
    EXPECT_TRUE(Dimmed(c, r)) << c << "," << r;

  // Held, the hand steps aside and the light stays; released, the board
  // settles unlit, and the next step lights its own piece a second later.
  h.Down(1, 4);
  EXPECT_FALSE(Guide().handShown());
  EXPECT_FALSE(Guide().dimmed().empty());
  for (int i = 1; i <= 10; ++i) h.MoveTo(1.5f + 0.1f * static_cast<float>(i));
  h.Up();
  EXPECT_TRUE(Guide().dimmed().empty());
  ASSERT_TRUE(h.Settle());
  h.Seconds(1.1);
  ASSERT_EQ(Tutorial(), 2);
  EXPECT_TRUE(Guide().handShown());
  EXPECT_TRUE(Lit(2, 0));
  EXPECT_TRUE(Lit(2, 1));
  ExpectColumnLit(3);
  EXPECT_TRUE(Dimmed(1, 0));

  // Step 3: only the fuze made at (3, 0) is lit, for a tap.
  h.Drag(2, 0, 3);
  h.Seconds(1.1);
  ASSERT_EQ(Tutorial(), 3);
  EXPECT_TRUE(Guide().handShown());
  EXPECT_TRUE(Lit(3, 0));
  EXPECT_TRUE(Dimmed(3, 1));
  EXPECT_TRUE(Dimmed(2, 0));

  // Past the tutorial nothing is dimmed any more.
  h.Tap(3, 0);
  h.Seconds(1.1);
  ASSERT_EQ(Tutorial(), 4);
  EXPECT_FALSE(Guide().dimmed().empty());
  h.Drag(6, 0, 7);
  ASSERT_EQ(Tutorial(), 5);
  h.Seconds(1);
  EXPECT_TRUE(Guide().dimmed().empty());
  EXPECT_FALSE(Guide().handShown());
}

}  // namespace
}  // namespace turn_test
