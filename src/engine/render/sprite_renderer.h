#pragma once
// Draws one sprite at its object's place in the world: `size` world units
// (centred on the object, times its lossy scale), turned by the object's z
// rotation, tinted by `color`. Lower `sortingOrder` draws first; equal orders
// draw in creation order.
#include "engine/core/component.h"
#include "engine/core/live_registry.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite, Color color = Color::White(), int sortingOrder = 0)
      : sprite(std::move(sprite)), color(color), sortingOrder(sortingOrder) {}

  Sprite sprite;
  Color color = Color::White();
  int sortingOrder = 0;
  Vec2 size{1, 1};

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  LiveEntry<SpriteRenderer> live_;
};

}  // namespace engine
