/*
 * Finds what a touch lands on by walking the same tree that drawing uses, then climbs from the hit
 * to the widget that owns it.
 */
#include "engine/ui/hit_test.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clickable.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"

namespace engine {

bool TakesTouches(const GameObject& object) {
  if (object.GetComponent<Clickable>()) return true;
  for (const Image* image : object.GetComponents<Image>())
    if (image->enabled() && image->blocksTouches) return true;
  return false;
}

GameObject* InterfaceHitTest(World& world, Vec2 screenPoint, Vec2 screenSize) {
  GameObject* top = nullptr;
  VisitInterface(world, screenSize, [&](const UIElement& e) {
    // Later elements are drawn on top, so each match replaces the one before.
    if (e.screen.Contains(screenPoint) && TakesTouches(*e.object)) top = e.object;
  });
  return top;
}

Clickable* ClickableOf(GameObject& hit) {
  for (GameObject* o = &hit; o; o = o->parent()) {
    if (auto* c = o->GetComponent<Clickable>()) return c;
    // Checked after the Clickable, so one on the canvas object itself still counts.
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace engine
