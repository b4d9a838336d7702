#include "engine/camera/camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

Camera* Camera::main() {
  if (!Runtime::HasCurrent()) return nullptr;
  // Asked many times a frame: keep the last answer while it is still an
  // active main camera (a camera made later cannot come before it; an earlier
  // one switched back on is not noticed until this one stops qualifying).
  static Handle<Camera> cached;
  static const World* cachedWorld = nullptr;
  World& world = Runtime::Current().world();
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
  if (!Runtime::HasCurrent()) return {540, 960};
  return Runtime::Current().input().screenSize();
}

float Camera::aspect() const {
  const Vec2 s = screenSize();
  return s.y > 0 ? s.x / s.y : 1.f;
}

float Camera::PixelsPerUnit() const { return orthographicSize > 0 ? screenSize().y / (2 * orthographicSize) : 1.f; }

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  const Vec2 size = screenSize();
  const float nx = (screen.x / size.x) * 2 - 1;
  const float ny = 1 - (screen.y / size.y) * 2;
  const float lx = nx * orthographicSize * aspect();
  const float ly = ny * orthographicSize;
  const float r = gameObject().eulerAngles().z * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  const Vec3 p = gameObject().position();
  return {p.x + lx * c - ly * s, p.y + lx * s + ly * c, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec2 size = screenSize();
  const Vec3 p = gameObject().position();
  const float dx = world.x - p.x, dy = world.y - p.y;
  const float r = -gameObject().eulerAngles().z * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  const float lx = dx * c - dy * s, ly = dx * s + dy * c;
  const float halfW = orthographicSize * aspect();
  const float nx = halfW > 0 ? lx / halfW : 0;
  const float ny = orthographicSize > 0 ? ly / orthographicSize : 0;
  return {(nx + 1) * 0.5f * size.x, (1 - ny) * 0.5f * size.y};
}

}  // namespace engine
