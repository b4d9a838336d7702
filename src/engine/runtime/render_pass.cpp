/*
 * Turns the world's sprite renderers and particle bursts into painter calls. Draw builds one
 * ScreenProjection from the main camera and uses it for both kinds, each first collected and
 * sorted into a member vector. Without a main camera the world's items are skipped, but the
 * interface is still drawn over a black background.
 */
#include "engine/runtime/render_pass.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/screen_projection.h"
#include "engine/core/game_object.h"
#include "engine/core/live_registry.h"
#include "engine/particles/particle_burst.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/draw_interface.h"

namespace engine {
namespace {

template <class T>
void CollectSorted(const World& world, std::vector<T*>& out, int (*order)(const T&)) {
  // Last frame's pointers may refer to items destroyed since, so they go before anything reads the
  // vector.
  out.clear();
  // Only active, enabled items are listed (see LiveRegistry).
  for (const auto& e : LiveRegistry<T>::In(world)) out.push_back(e.item);
  // The registry is in creation order; a stable sort keeps it within an order.
  std::stable_sort(out.begin(), out.end(), [order](const T* a, const T* b) { return order(*a) < order(*b); });
}

void DrawRenderer(const SpriteRenderer& r, const ScreenProjection& view, Painter& painter) {
  if (r.sprite.empty()) return;
  const GameObject& o = r.gameObject();
  const Vec3 scale = o.lossyScale();
  const Rect rect = view.ToScreenRect(o.position().xy(), {r.size.x * scale.x, r.size.y * scale.y});
  if (rect.w <= 0 || rect.h <= 0 || !view.MayBeVisible(rect)) return;
  painter.DrawSprite(r.sprite, rect, view.ToScreenRotation(o.eulerAngles().z), r.color);
}

}  // namespace

void RenderPass::Draw(World& world, Painter& painter, Vec2 screenSize) {
  const Camera* camera = Camera::main(world);
  painter.Clear(camera ? camera->background : Color::Black());
  if (camera) {
    const ScreenProjection view = ScreenProjection::Of(*camera, screenSize);
    CollectSorted<SpriteRenderer>(world, sprites_, [](const SpriteRenderer& r) { return r.sortingOrder; });
    for (const SpriteRenderer* r : sprites_) DrawRenderer(*r, view, painter);
    // Sorting orders compare only within one kind: a burst of order -5 is still drawn after a
    // sprite of order 10.
    CollectSorted<ParticleBurst>(world, bursts_, [](const ParticleBurst& b) { return b.effect().sortingOrder; });
    for (const ParticleBurst* b : bursts_) b->Draw(painter, view);
  }
  DrawInterface(world, painter, screenSize);
}

}  // namespace engine
