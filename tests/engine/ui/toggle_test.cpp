// Toggles: flipping, the check mark, and extension by a derived control.
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include "engine/touch/touch_test_scene.h"
#include "engine/ui/image.h"
#include "ui_scene.h"

namespace {

using engine::Image;
using engine::Toggle;

class ToggleTest : public touch_test::TouchScene {
 protected:
  engine::GameObject& canvas = ui_test::MakeCanvas(world, "canvas");

  template <class T = Toggle>
  T& MakeToggle() {
    auto& o = ui_test::MakeBox(canvas, "toggle", {0, 0, 200, 100});
    Image& face = o.AddComponent<Image>();
    Image& check = ui_test::MakeBox(o, "check", {0, 0, 100, 100}).AddComponent<Image>();
    T& toggle = o.template AddComponent<T>();
    toggle.background = &face;
    toggle.checkGraphic = &check;
    return toggle;
  }
};

TEST_F(ToggleTest, AClickFlipsItAndShowsTheCheckMarkOnlyWhileOn) {
  Toggle& toggle = MakeToggle();
  std::vector<bool> changes;
  toggle.onValueChanged.Add([&](bool on) { changes.push_back(on); });
  rt.StepFrames(1);
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(toggle.checkGraphic->visible);  // set up after the toggle was added

  Tap({50, 50});
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(toggle.checkGraphic->visible);
  toggle.Press();
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(toggle.checkGraphic->visible);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));

  toggle.SetIsOn(true, false);  // silent
  toggle.SetIsOn(true);         // no change, no report
  EXPECT_TRUE(toggle.checkGraphic->visible);
  EXPECT_EQ(changes.size(), 2u);

  toggle.interactable = false;
  toggle.Press();
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(toggle.TintTarget(), toggle.background.get());
}

// A control with on and off faces, built the way the game's framework extends
// a toggle: its own steps run after the toggle's enabling and click handling.
class FacedToggle : public Toggle {
 public:
  std::vector<std::string> steps;

 protected:
  void OnEnable() override {
    steps.push_back("grab graphics");
    Toggle::OnEnable();
    Refresh();
  }
  void OnClick() override {
    Toggle::OnClick();
    Refresh();
  }

 private:
  void Refresh() {
    steps.push_back(isOn() ? "refresh on" : "refresh off");
    if (background) background->color.a = isOn() ? 0.f : 1.f;
  }
};

TEST_F(ToggleTest, ADerivedControlRunsAfterTheToggleSteps) {
  auto& toggle = MakeToggle<FacedToggle>();
  toggle.gameObject().SetActive(false);
  toggle.gameObject().SetActive(true);  // enabled now that its graphics are set
  rt.StepFrames(1);
  Tap({50, 50});
  EXPECT_EQ(toggle.steps,
            (std::vector<std::string>{"grab graphics", "refresh off", "grab graphics", "refresh off", "refresh on"}));
  EXPECT_EQ(toggle.background->color.a, 0.f);
}

}  // namespace
