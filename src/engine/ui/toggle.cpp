/*
 * Clicks and scripted changes both go through SetIsOn, which stores the state and updates the
 * check graphic before raising the event, so listeners see the new state.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/image.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  ShowState();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnEnable() {
  Clickable::OnEnable();
  ShowState();
}

void Toggle::OnClick() { SetIsOn(!isOn_); }

Image* Toggle::DefaultTintTarget() const { return background ? background.get() : Clickable::DefaultTintTarget(); }

void Toggle::ShowState() {
  if (Image* check = checkGraphic.get()) check->visible = isOn_;
}

}  // namespace engine
