/*
 * Decides whether a press becomes a click, a refusal or nothing, and picks the tint that shows the
 * widget's state.
 */
#include "engine/ui/clickable.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace engine {

void Clickable::OnEnable() { live_.Join(*this); }

void Clickable::OnDisable() { live_.Leave(); }

bool Clickable::CanClick() const { return interactable && isActiveAndEnabled(); }

void Clickable::Press() {
  if (CanClick()) {
    // CanClick is not asked again afterwards, so a handler that clears interactable does not stop
    // this click.
    onAccepted.Invoke();
    OnClick();
  } else if (isActiveAndEnabled()) {
    onRefused.Invoke();
  }
}

Image* Clickable::DefaultTintTarget() const { return gameObject().GetComponent<Image>(); }

Image* Clickable::TintTarget() const { return targetGraphic ? targetGraphic.get() : DefaultTintTarget(); }

Color Clickable::CurrentTint() const {
  if (!enabled()) return normalColor;
  if (!interactable) return disabledColor;
  return pressed() ? pressedColor : normalColor;
}

}  // namespace engine
