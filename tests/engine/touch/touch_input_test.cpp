// The board's input root: report order, taps, and switching input off.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/touch/touch_test_scene.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Strings = std::vector<std::string>;

// Drives raw presses, moves and releases into the runtime's input and checks what the touch root
// reports for them. Input is only queued by those calls; the reports come when the next frame is
// stepped, so each test steps a frame before it reads the journal. A journal entry pairs the
// report with the names selected at that moment, "-" for none, which lets one string check both
// the report order and the selection.
class TouchInputTest : public touch_test::TouchScene {};

TEST_F(TouchInputTest, SelectionComesBeforeTheDownReportAndStaysUntilDeselectAll) {
  Item("item", {0, 0});
  // The item spans half a unit each way from its centre, so (0.2, 0.3) is off centre but still
  // inside.
  Tap(ScreenOf({0.2f, 0.3f}));
  EXPECT_EQ(journal, (Strings{"down item", "tap item", "up item"}));
  ASSERT_EQ(select->selection().size(), 1u);

  select->DeselectAll();
  EXPECT_TRUE(select->selection().empty());
}

// The two limits differ at the boundary: a hold of exactly 0.25 s (15 frames at 60 a second) still
// taps, while a move of exactly the slop does not.
TEST_F(TouchInputTest, TapComesBeforeUpAndOnlyForShortStillPresses) {
  struct Case {
    const char* name;
    Vec2 screenSize;
    int holdFrames;
    Vec2 move;  // pixels, away from the start while held
    bool tap;
  };
  // Tap slop: 16 px on the 1080-wide reference, 8 px on a 540 x 960 screen.
  const Case cases[] = {
      {"quick", {1080, 1920}, 1, {0, 0}, true},
      {"held exactly 0.25 s", {1080, 1920}, 15, {0, 0}, true},
      {"held one frame longer", {1080, 1920}, 16, {0, 0}, false},
      {"moved just under the slop", {1080, 1920}, 1, {15.9f, 0}, true},
      {"moved the slop", {1080, 1920}, 1, {0, 16}, false},
      {"slop scales down with the screen", {540, 960}, 1, {8, 0}, false},
      {"under the smaller slop", {540, 960}, 1, {7.9f, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.input().SetScreenSize(c.screenSize);
    journal.clear();
    const Vec2 start{100, 100};
    rt.input().Press(0, start);
    rt.StepFrames(1);
    rt.input().Move(0, start + c.move);
    // One held frame was already stepped after the press, so the release is handled `holdFrames`
    // frames after it. With `holdFrames` 1 this steps nothing, and the move and the release land
    // in the same frame.
    rt.StepFrames(c.holdFrames - 1);
    rt.input().Release(0);
    rt.StepFrames(1);
    EXPECT_EQ(journal, c.tap ? (Strings{"down -", "tap -", "up -"}) : (Strings{"down -", "up -"}));
  }
}

TEST_F(TouchInputTest, AFingerThatWentAwayAndCameBackIsNoTap) {
  rt.input().Press(0, {100, 100});
  rt.StepFrames(1);
  // 40 pixels is past the 16 pixel slop. The whole hold lasts 3 frames, well under 0.25 s, so only
  // the remembered movement can rule out the tap.
  rt.input().Move(0, {140, 100});
  rt.StepFrames(1);
  rt.input().Move(0, {100, 100});
  rt.StepFrames(1);
  rt.input().Release(0);
  rt.StepFrames(1);
  EXPECT_EQ(journal, (Strings{"down -", "up -"}));
}

TEST_F(TouchInputTest, FingerRecordCarriesScreenWorldAndAge) {
  std::vector<engine::Finger> ups;
  // The finger is copied because it has left `fingers()` by the time the checks run.
  touch->onFingerUp.Add([&](const engine::Finger& f) { ups.push_back(f); });
  const Vec2 start = ScreenOf({1, 2});
  rt.input().Press(3, start);
  rt.StepFrames(1);
  EXPECT_NEAR(touch->PointerWorld().x, 1, 1e-4);
  EXPECT_NEAR(touch->PointerWorld().y, 2, 1e-4);
  ASSERT_EQ(touch->fingers().size(), 1u);
  rt.input().Move(3, ScreenOf({-1, 0}));
  // The press was handled in frame 1 and the release is handled in frame 31, so the age comes to
  // 30 frames, or 0.5 s.
  rt.StepFrames(29);
  EXPECT_EQ(touch->PointerScreen(), ScreenOf({-1, 0}));
  rt.input().Release(3);
  rt.StepFrames(1);

  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0].id, 3);
  EXPECT_EQ(ups[0].startScreen, start);
  EXPECT_NEAR(ups[0].world.x, -1, 1e-4);
  EXPECT_NEAR(ups[0].world.y, 0, 1e-4);
  EXPECT_NEAR(ups[0].age, 0.5, 1e-3);
  EXPECT_TRUE(ups[0].moved);
  EXPECT_FALSE(ups[0].tap);
  EXPECT_TRUE(touch->fingers().empty());
}

TEST_F(TouchInputTest, DisabledInputRootReportsNothing) {
  Item("item", {0, 0});
  const Vec2 onItem = ScreenOf({0, 0});

  touch->SetEnabled(false);
  Tap(onItem);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(select->selection().empty());

  // Down while disabled, enabled again before the release.
  rt.input().Press(0, onItem);
  rt.StepFrames(1);
  touch->SetEnabled(true);
  rt.StepFrames(1);
  rt.input().Release(0);
  rt.StepFrames(1);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(select->selection().empty());

  // Down while enabled, disabled and enabled again while held: forgotten.
  rt.input().Press(1, onItem);
  rt.StepFrames(1);
  touch->SetEnabled(false);
  rt.StepFrames(1);
  touch->SetEnabled(true);
  rt.StepFrames(1);
  rt.input().Release(1);
  rt.StepFrames(1);
  // The one entry is from the press made while enabled. Neither disabling nor the later release
  // adds an up report.
  EXPECT_EQ(journal, (Strings{"down item"}));

  // Afterwards a new finger is reported again.
  journal.clear();
  // Starts with nothing selected, so the item named in the next down report must have been picked
  // by that tap.
  select->DeselectAll();
  Tap(onItem);
  EXPECT_EQ(journal, (Strings{"down item", "tap item", "up item"}));
}

TEST_F(TouchInputTest, DisablingInsideAReportStopsTheRestAtOnce) {
  // The release handler switches input off, like the board does for its settle step.
  touch->onFingerTap.Add([this](const engine::Finger&) { touch->SetEnabled(false); });
  rt.input().Press(0, {100, 100});
  rt.StepFrames(1);
  rt.input().Release(0);
  rt.input().Press(1, {300, 300});  // same frame's batch, after the release
  rt.StepFrames(1);
  EXPECT_EQ(journal, (Strings{"down -", "tap -"}));
  EXPECT_TRUE(touch->fingers().empty());
}

TEST_F(TouchInputTest, WithoutAMainCameraFingersAreReportedButSelectNothing) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});  // the one-time warning
  // From here on `camera` dangles, so `ScreenOf` must not be called; the press below uses plain
  // pixels instead.
  world.Destroy(&camera->gameObject());
  rt.StepFrames(1);
  Item("item", {0, 0});  // (0, 0), the fallback world point, lies inside it
  rt.input().Press(0, {10, 10});
  rt.StepFrames(1);
  EXPECT_EQ(touch->PointerWorld(), (Vec2{0, 0}));
  EXPECT_EQ(journal, (Strings{"down -"}));
  // The sink is shared by the whole process, so it is reset here to keep later tests from losing
  // their log output.
  engine::Log::SetSink({});
}

}  // namespace
