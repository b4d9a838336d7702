#include "engine/ui/clickable.h"

#include "engine/core/game_object.h"
#include "engine/render/live_registry.h"
#include "engine/ui/image.h"

namespace engine {

Clickable::Clickable() : creation_(LiveRegistry<Clickable>::NextCreation()) {}

Clickable::~Clickable() { Clickable::OnDisable(); }

void Clickable::OnEnable() {
  registeredIn_ = &gameObject().world();
  LiveRegistry<Clickable>::Add(registeredIn_, this, creation_);
}

void Clickable::OnDisable() {
  if (!registeredIn_) return;
  LiveRegistry<Clickable>::Remove(registeredIn_, this, creation_);
  registeredIn_ = nullptr;
}

bool Clickable::CanClick() const { return interactable && isActiveAndEnabled(); }

void Clickable::Press() {
  if (CanClick()) OnClick();
}

Image* Clickable::DefaultTintTarget() const { return gameObject().GetComponent<Image>(); }

Image* Clickable::TintTarget() const { return targetGraphic ? targetGraphic.get() : DefaultTintTarget(); }

Color Clickable::CurrentTint() const {
  if (!enabled()) return normalColor;
  if (!interactable) return disabledColor;
  return pressed() ? pressedColor : normalColor;
}

}  // namespace engine
