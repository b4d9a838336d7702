#pragma once
// A picture filling its element's rect: the sprite tinted by `color`, or a
// plain rectangle of `color` when the sprite is empty. `fillAmount` shows only
// the left part (a progress bar). `blocksTouches` makes the image catch the
// fingers that land on it, so they never reach the board. `visible` is
// switched by a toggle for its check mark; colour and activity stay as set.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

class Image : public Component {
 public:
  Sprite sprite;
  Color color = Color::White();
  float fillAmount = 1;  // 0..1, from the left
  bool blocksTouches = false;
  bool visible = true;

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
