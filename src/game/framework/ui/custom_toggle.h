#pragma once
// A toggle with its own sprites for the two states: while on, the check
// graphic shows OnSprite and the background disappears; while off, the
// background shows OffSprite. The background's colour is `Color` with the
// state's alpha.
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/toggle.h"

namespace zu::tarn::framework::ui {

class CustomToggle : public engine::Toggle {
 public:
  engine::Color Color = engine::Color::White();
  engine::Sprite OnSprite;
  engine::Sprite OffSprite;

 protected:
  void OnEnable() override;
  void OnClick() override;

 private:
  void Refresh();

  engine::Handle<engine::Image> _graphic;
  engine::Handle<engine::Image> _targetGraphic;
};

}  // namespace zu::tarn::framework::ui
