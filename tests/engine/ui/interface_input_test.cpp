// Fingers on the interface: buttons, blockers and what reaches the board.
#include <gtest/gtest.h>

#include "engine/touch/touch_test_scene.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/panel.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event_system.h"
#include "ui_scene.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using Strings = std::vector<std::string>;

// 1080 x 1920 screen: reference pixels are screen pixels. The board item at
// the world origin sits at the screen centre, under the button.
class InterfaceInput : public touch_test::TouchScene {
 protected:
  // Members are built in this order, and the button needs the canvas as its parent.
  GameObject& canvas = ui_test::MakeCanvas(world, "canvas");
  GameObject& item = Item("item", {0, 0});
  // The button spans (440, 860) to (640, 1060). Its middle is `centre`, right over the item, so a
  // touch that leaked through would show up in the journal and in the selection.
  Button& button = ui_test::MakeButton(canvas, "button", {440, 860, 200, 200});
  int clicks = 0;
  const Vec2 centre{540, 960};
  const Vec2 outside{100, 100};

  InterfaceInput() {
    button.onClick.Add([this] { ++clicks; });
    rt.StepFrames(1);
  }
};

// The journal records what the board receives, and "-" stands for no item. An empty journal after
// the first tap means the board heard nothing of it, not even the finger going down.
TEST_F(InterfaceInput, ATouchOnAButtonClicksItAndNeverReachesTheBoard) {
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Selected(), "-");

  Tap(outside);  // the board still gets the others
  EXPECT_EQ(journal, (Strings{"down -", "tap -", "up -"}));
}

TEST_F(InterfaceInput, BlockersKeepTouchesFromTheBoard) {
  // The fixture's own button covers the tapped point and would block the touch in every case.
  world.Destroy(&button.gameObject());
  struct Case {
    const char* name;
    void (*build)(GameObject& canvas);
    bool blocks;
  };
  // A button swallows touches even when it can't click, whether through interactable or through
  // its component being off. A panel stops blocking once its component is off, and a plain image
  // or text blocks only if it is marked to.
  const Case cases[] = {
      {"full-screen panel", [](GameObject& c) { engine::Panel::Create(c, "panel"); }, true},
      {"inactive panel", [](GameObject& c) { engine::Panel::Create(c, "panel").gameObject().SetActive(false); }, false},
      {"panel with its image off", [](GameObject& c) { engine::Panel::Create(c, "panel").SetEnabled(false); }, false},
      {"image marked to block",
       [](GameObject& c) {
         ui_test::MakeBox(c, "img", {0, 0, 1080, 1920}).AddComponent<engine::Image>().blocksTouches = true;
       },
       true},
      {"plain image",
       [](GameObject& c) {
         ui_test::MakeBox(c, "img", {0, 0, 1080, 1920}).AddComponent<engine::Image>();
       },
       false},
      {"text",
       [](GameObject& c) {
         ui_test::MakeBox(c, "txt", {0, 0, 1080, 1920}).AddComponent<engine::Text>().text = "x";
       },
       false},
      {"button that cannot click",
       [](GameObject& c) {
         ui_test::MakeButton(c, "b", {0, 0, 1080, 1920}).interactable = false;
       },
       true},
      {"button with its click component off",
       [](GameObject& c) {
         ui_test::MakeButton(c, "b", {0, 0, 1080, 1920}).SetEnabled(false);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    // A selection left by the previous case would look like a touch that got through.
    select->DeselectAll();
    GameObject& layer = ui_test::MakeBox(canvas, "layer", {0, 0, 1080, 1920});
    c.build(layer);
    rt.StepFrames(1);
    Tap(centre);
    EXPECT_EQ(journal.empty(), c.blocks);
    // A touch that gets through must also select the item, which shows that it arrived as a
    // working tap and not just as a journal entry.
    EXPECT_EQ(select->IsSelected(item), !c.blocks);
    world.Destroy(&layer);
    // Destroy takes effect during a frame, so one has to run before the next layer is built.
    rt.StepFrames(1);
  }
}

// A click needs the finger to go down and lift over the same button while it is active, enabled
// and interactable. If interactable alone is missing, the lift counts as a refusal, provided that
// it is still over the button.
TEST_F(InterfaceInput, AButtonClicksOnlyWhenItCanAndTheFingerLiftsOverIt) {
  Button& other = ui_test::MakeButton(canvas, "other", {0, 0, 200, 200});
  rt.StepFrames(1);
  struct Case {
    const char* name;
    bool interactable, clickEnabled, active;
    Vec2 release;
    int clicks;
    int refusals = 0;  // lifted over a button that is shown, on, but not interactable
  };
  const Vec2 onOther{100, 100};
  // The button ends at (640, 1060), so (630, 1050) is a slide that stays inside and (900, 960)
  // lies past its right edge.
  const Case cases[] = {
      {"plain", true, true, true, {540, 960}, 1},
      {"slid within it", true, true, true, {630, 1050}, 1},
      {"lifted outside", true, true, true, {900, 960}, 0},
      {"lifted over another button", true, true, true, onOther, 0},
      {"not interactable", false, true, true, {540, 960}, 0, 1},
      {"not interactable, lifted outside", false, true, true, {900, 960}, 0, 0},
      {"click component off", true, false, true, {540, 960}, 0},
      {"inactive", true, true, false, {540, 960}, 0},
  };
  int otherClicks = 0, accepted = 0, refused = 0;
  other.onClick.Add([&] { ++otherClicks; });
  button.onAccepted.Add([&] { ++accepted; });
  button.onRefused.Add([&] { ++refused; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One button serves all the cases, so its counters have to start from zero each time.
    clicks = accepted = refused = 0;
    journal.clear();
    select->DeselectAll();
    button.interactable = c.interactable;
    button.SetEnabled(c.clickEnabled);
    button.gameObject().SetActive(c.active);
    rt.input().Press(0, centre);
    rt.StepFrames(1);
    // Press, move and release get a frame each, so the slide is handled while the finger is still
    // down.
    rt.input().Move(0, c.release);
    rt.StepFrames(1);
    rt.input().Release(0);
    rt.StepFrames(1);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(accepted, c.clicks) << "every click is announced";
    EXPECT_EQ(refused, c.refusals);
    EXPECT_EQ(otherClicks, 0);
    // The pressed state has to clear after each release, also when the finger lifted elsewhere or
    // the press was refused.
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(journal.empty(), c.active);  // an inactive button lets the finger through to the item
  }
}

// Whether a held touch becomes a click or a refusal is read from the button at the moment of
// release, while the pressed look is settled when the finger goes down.
TEST_F(InterfaceInput, ButtonStateChangesWhileHeldDecideAtTheRelease) {
  int refused = 0;
  button.onRefused.Add([&] { ++refused; });
  rt.input().Press(0, centre);
  rt.StepFrames(1);
  EXPECT_TRUE(button.pressed());
  button.interactable = false;
  rt.input().Release(0);
  rt.StepFrames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(refused, 1);
  // Pressed while it could not click: not shown pressed, refused at the release.
  rt.input().Press(0, centre);
  rt.StepFrames(1);
  EXPECT_FALSE(button.pressed());
  // Turned back on before the lift, the button takes this as a click although it wasn't shown as
  // pressed.
  button.interactable = true;
  rt.input().Release(0);
  rt.StepFrames(1);
  EXPECT_EQ(clicks, 1);
  clicks = 0;

  // A finger that went down on the board does not click a button it slides onto.
  button.interactable = true;
  rt.input().Press(1, outside);
  rt.StepFrames(1);
  rt.input().Move(1, centre);
  rt.StepFrames(1);
  rt.input().Release(1);
  rt.StepFrames(1);
  EXPECT_EQ(clicks, 0);
  // The board keeps a finger that started on it, so it gets the lift even over the button. There
  // is no "tap" because the finger travelled from (100, 100) to (540, 960).
  EXPECT_EQ(journal, (Strings{"down -", "up -"}));
}

// Press() clicks from code, with no finger and no canvas. The rules match those for touches: an
// inactive parent or a disabled component ignores it quietly, and a button that isn't interactable
// reports a refusal.
TEST_F(InterfaceInput, PressFollowsTheClickRules) {
  struct Case {
    const char* name;
    void (*prepare)(Button&);
    int clicks;
    int refusals = 0;
  };
  const Case cases[] = {
      {"ready", [](Button&) {}, 1},
      {"not interactable", [](Button& b) { b.interactable = false; }, 0, 1},
      {"click component off", [](Button& b) { b.SetEnabled(false); }, 0},
      {"parent inactive", [](Button& b) { b.gameObject().parent()->SetActive(false); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& holder = world.CreateObject("holder");
    Button& press = world.CreateObject("b", &holder).AddComponent<Button>();
    int n = 0, refused = 0;
    press.onClick.Add([&] { ++n; });
    press.onRefused.Add([&] { ++refused; });
    c.prepare(press);
    press.Press();
    EXPECT_EQ(n, c.clicks);
    EXPECT_EQ(refused, c.refusals);
    world.Destroy(&holder);
    // The frame removes the button while n and refused, which its listeners refer to, still exist.
    rt.StepFrames(1);
  }
}

// Switching the board's input off must not take the interface with it, since the buttons are
// handled separately.
TEST_F(InterfaceInput, TheInterfaceWorksWhileTheInputRootIsOff) {
  touch->SetEnabled(false);
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(InterfaceInput, InputSwitchedOnByAClickIgnoresFingersThatWentDownBefore) {
  touch->SetEnabled(false);
  button.onClick.Add([this] { touch->SetEnabled(true); });
  rt.input().Press(1, outside);  // on the board while input is off
  rt.input().Press(0, centre);
  // Press and release are both queued before the frame runs, so input comes on while finger 1 is
  // already down.
  rt.input().Release(0);  // the click in the same frame switches input on
  rt.StepFrames(1);
  rt.input().Release(1);
  rt.StepFrames(1);
  EXPECT_EQ(clicks, 1);
  // The board missed finger 1 going down, so it must not be told of the lift either.
  EXPECT_TRUE(journal.empty());

  Tap(outside);
  EXPECT_EQ(journal, (Strings{"down -", "tap -", "up -"}));
}

// Later canvases and deeper or later elements win, and those that don't take touches are looked
// through.
TEST_F(InterfaceInput, HitTestTakesTheTopmostElementThatTakesTouches) {
  Button& child = ui_test::MakeButton(button.gameObject(), "child", {0, 0, 100, 100});  // over the button's top-left
  auto& over = ui_test::MakeCanvas(world, "over", 1);
  Button& high = ui_test::MakeButton(over, "high", {0, 0, 100, 100});
  auto& label = ui_test::MakeBox(canvas, "label", {440, 860, 200, 200});  // later sibling, but only text
  label.AddComponent<engine::Text>().text = "Play";
  auto& early = ui_test::MakeCanvas(world, "early", -1);  // drawn below everything
  ui_test::MakeButton(early, "low", {0, 0, 1080, 1920});
  const Vec2 screen{1080, 1920};

  // At (450, 870) both the child and its button match, and the child is on top. At (600, 1000) the
  // label lies over the button but is text, so the button is found. At (50, 50) "high" covers
  // "low".
  const struct {
    Vec2 point;
    const char* hit;
  } cases[] = {
      {{450, 870}, "child"},
      {{600, 1000}, "button"},
      {{50, 50}, "high"},
      {{1000, 1800}, "low"},
  };
  for (const auto& c : cases) {
    GameObject* hit = engine::InterfaceHitTest(world, c.point, screen);
    ASSERT_NE(hit, nullptr) << c.hit;
    EXPECT_EQ(hit->name(), c.hit);
  }
  // With the upper buttons inactive, the same points fall through to what lies below them.
  high.gameObject().SetActive(false);
  child.gameObject().SetActive(false);
  EXPECT_EQ(engine::InterfaceHitTest(world, {50, 50}, screen)->name(), "low");
  EXPECT_EQ(engine::InterfaceHitTest(world, {450, 870}, screen)->name(), "button");

  // An element inside a button belongs to that button.
  auto& icon = ui_test::MakeBox(button.gameObject(), "icon", {150, 150, 40, 40});
  icon.AddComponent<engine::Image>().blocksTouches = true;
  // The icon covers (590, 1010) to (630, 1050) on screen, so it is what the hit test finds here,
  // and ClickableOf leads from it to the button around it.
  EXPECT_EQ(engine::ClickableOf(*engine::InterfaceHitTest(world, {600, 1020}, screen)), &button);
}

// The scene already handles touches, so a second event system has to stay idle. Its pump count of
// 0 says so directly, and the single click shows that the tap wasn't handled twice.
TEST_F(InterfaceInput, OnlyOneEventSystemPumps) {
  auto& second = world.CreateObject("second").AddComponent<engine::UIEventSystem>();
  rt.StepFrames(1);
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(second.pumpCount(), 0u);
}

}  // namespace
