#pragma once
// What buttons and toggles share: the interactable switch, the tint of their
// graphic and the click rules. A click (a finger's or a scripted Press())
// happens only while the widget is interactable, its component enabled and its
// object active in the hierarchy. Disabling the component switches the click
// handling off while the widget stays visible and still catches touches.
// Every click raises onAccepted just before the widget acts; a press on a
// widget that is shown and whose click handling is on but that is not
// interactable (a finger's or a scripted one) raises onRefused instead, so
// the game can answer both.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/live_registry.h"
#include "engine/core/math.h"

namespace engine {

class Image;

class Clickable : public Component {
 public:
  bool interactable = true;
  Handle<Image> targetGraphic;  // tinted; empty: the widget's own graphic
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Event<> onAccepted, onRefused;

  bool CanClick() const;
  // A scripted click; does nothing where a finger's click would do nothing
  // (and refuses where a finger's would be refused).
  void Press();
  bool pressed() const { return holds_ > 0; }  // a finger holds it down

  Image* TintTarget() const;
  // Multiplies the target's colour: disabled, pressed or normal. A widget whose
  // component is disabled keeps its normal look.
  Color CurrentTint() const;

 protected:
  virtual void OnClick() = 0;
  virtual Image* DefaultTintTarget() const;  // the Image on this object
  // Derived widgets that override these call them too.
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  friend class UIEventSystem;
  int holds_ = 0;
  LiveEntry<Clickable> live_;
};

}  // namespace engine
