#pragma once
// An on/off switch. A click flips it and raises onValueChanged. The check
// graphic shows only while it is on; the background is the face it tints.
// Derived controls extend it through OnEnable, Start and OnClick (call the
// toggle's own first).
#include "engine/core/event.h"
#include "engine/ui/clickable.h"

namespace engine {

class Toggle : public Clickable {
 public:
  Handle<Image> checkGraphic;
  Handle<Image> background;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the state changes and `notify` is set.
  void SetIsOn(bool on, bool notify = true);

 protected:
  void OnEnable() override;
  // Again at Start: a scene builder sets the graphics after adding the toggle.
  void Start() override { ShowState(); }
  void OnClick() override;
  Image* DefaultTintTarget() const override;

 private:
  void ShowState();
  bool isOn_ = false;
};

}  // namespace engine
