/*
 * Redraws the toggle from isOn() once the base class has handled enabling or a click.
 */
#include "game/framework/ui/custom_toggle.h"

#include "engine/ui/image.h"

namespace zu::tarn::framework::ui {

void CustomToggle::OnEnable() {
  _graphic = checkGraphic;
  _targetGraphic = background;
  Toggle::OnEnable();
  Refresh();
}

void CustomToggle::OnClick() {
  Toggle::OnClick();
  Refresh();
}

void CustomToggle::Refresh() {
  engine::Image* target = _targetGraphic.get();
  float alpha = 1;
  if (isOn()) {
    if (engine::Image* graphic = _graphic.get()) graphic->sprite = OnSprite;
    if (target) target->sprite = engine::Sprite{};
    alpha = 0;
  } else if (target) {
    target->sprite = OffSprite;
  }
  // Only alpha is replaced: white (1, 1, 1, 1) becomes (1, 1, 1, 0) while on, and an alpha set
  // beforehand is lost.
  Color.a = alpha;
  if (target) target->color = Color;
}

}  // namespace zu::tarn::framework::ui
