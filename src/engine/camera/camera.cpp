#include "engine/camera/camera.h"

#include "engine/camera/screen_projection.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

Camera* Camera::main(const World& world) {
  // Asked many times a frame: keep the last answer while it is still an
  // active main camera (a camera made later cannot come before it; an earlier
  // one switched back on is not noticed until this one stops qualifying).
  static Handle<Camera> cached;
  static const World* cachedWorld = nullptr;
  if (Camera* cam = cached.get(); cam && cachedWorld == &world && cam->isMain && cam->isActiveAndEnabled()) return cam;
  cached.Reset();
  for (auto* cam : world.FindObjectsOfType<Camera>())
    if (cam->isMain) {
      cached.Reset(cam);
      cachedWorld = &world;
      return cam;
    }
  return nullptr;
}

Vec2 Camera::screenSize() const {
  const Input* input = services().input;
  return input ? input->screenSize() : Vec2{540, 960};
}

float Camera::aspect() const {
  const Vec2 s = screenSize();
  return s.y > 0 ? s.x / s.y : 1.f;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  if (orthographicSize <= 0) return {gameObject().position().x, gameObject().position().y, 0};
  const Vec2 world = ScreenProjection::Of(*this, screenSize()).ToWorld(screen);
  return {world.x, world.y, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec2 size = screenSize();
  if (orthographicSize <= 0) return size * 0.5f;
  return ScreenProjection::Of(*this, size).ToScreen(world.xy());
}

}  // namespace engine
