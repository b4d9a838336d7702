#pragma once
// Walks the interface in drawing order: active canvases by sort order (then
// creation order), and within a canvas parents before children and earlier
// siblings before later ones. Drawing and hit testing share this walk, so the
// element a finger hits is the one drawn on top.
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class World;
class GameObject;
class Canvas;

struct UIElement {
  GameObject* object = nullptr;
  Canvas* canvas = nullptr;
  UIFrame frame;
  Rect screen;           // where it lands on the screen
  float pixelScale = 1;  // screen pixels per reference pixel here (vertical)
};

std::vector<Canvas*> CanvasesInDrawOrder(World& world);
void VisitInterface(World& world, Vec2 screenSize, FunctionRef<void(const UIElement&)> visit);

}  // namespace engine
