/*
 * Turns the active canvases into one back-to-front sequence of elements: the canvases are sorted
 * first, then each tree is walked depth first, and a child's frame is worked out from its parent's
 * on the way down.
 */
#include "engine/ui/ui_tree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/live_registry.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

void VisitNode(GameObject& object, Canvas& canvas, const UIFrame& frame, Vec2 screenSize,
               FunctionRef<void(const UIElement&)> visit) {
  // The absolute value keeps pixelScale positive for an element mirrored by a negative scale.
  visit(UIElement{&object, &canvas, frame, frame.screenRect(), std::fabs(frame.scale.y)});
  for (GameObject* child : object.children()) {
    // A nested canvas is skipped with its subtree: when active it is in the registry itself, so
    // walking it here would visit it twice.
    if (!child->activeSelf() || child->GetComponent<Canvas>()) continue;
    VisitNode(*child, canvas, ChildFrame(frame, *child, screenSize), screenSize, visit);
  }
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(World& world) {
  std::vector<Canvas*> canvases;  // the active ones, in creation order
  for (const auto& e : LiveRegistry<Canvas>::In(world)) canvases.push_back(e.item);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

void VisitInterface(World& world, Vec2 screenSize, FunctionRef<void(const UIElement&)> visit) {
  for (Canvas* canvas : CanvasesInDrawOrder(world))
    VisitNode(canvas->gameObject(), *canvas, CanvasFrame(screenSize, canvas->scaling), screenSize, visit);
}

}  // namespace engine
