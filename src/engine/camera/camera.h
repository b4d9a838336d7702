#pragma once
// Orthographic camera. Its object's position is the centre of the view, its
// object's z rotation turns the view. `orthographicSize` is half the view's
// height in world units; the aspect follows the screen.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color background = Color::Hex(0x1b1f2e);
  bool isMain = true;

  // The first active camera marked main in the world.
  static Camera* main(const World& world);

  float aspect() const;  // width / height of the screen
  Vec2 screenSize() const;
  // Through the frame's ScreenProjection. A camera whose size is not positive
  // sees one point: its position, drawn at the screen's centre.
  Vec3 ScreenToWorldPoint(Vec2 screen) const;  // z of the result is 0
  Vec2 WorldToScreenPoint(Vec3 world) const;

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
