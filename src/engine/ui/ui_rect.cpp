#include "engine/ui/ui_rect.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_layout.h"

namespace engine {

void UIRect::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

Rect UIRect::LocalRect(Rect parent) const {
  const float ax0 = parent.x + anchorMin.x * parent.w, ax1 = parent.x + anchorMax.x * parent.w;
  const float ay0 = parent.y + anchorMin.y * parent.h, ay1 = parent.y + anchorMax.y * parent.h;
  const float w = ax1 - ax0 + sizeDelta.x;
  const float h = ay1 - ay0 + sizeDelta.y;
  // The pivot sits at the anchors' point of the same proportion, moved by anchoredPosition.
  const float px = ax0 + pivot.x * (ax1 - ax0) + anchoredPosition.x;
  const float py = ay0 + pivot.y * (ay1 - ay0) + anchoredPosition.y;
  return {px - pivot.x * w, py - pivot.y * h, w, h};
}

Rect UIRect::ScreenRect() const {
  const Input* input = services().input;
  const Vec2 screen = input ? input->screenSize() : kReferenceResolution;
  return ScreenRect(screen);
}

Rect UIRect::ScreenRect(Vec2 screenSize) const {
  // From the canvas (or the topmost object) down to this one.
  std::vector<const GameObject*> chain;
  const Canvas* canvas = nullptr;
  for (const GameObject* o = &gameObject(); o && !canvas; o = o->parent()) {
    chain.push_back(o);
    canvas = o->GetComponent<Canvas>();
  }
  UIFrame frame = CanvasFrame(screenSize, canvas ? canvas->scaling : CanvasScaling::Fit);
  for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) frame = ChildFrame(frame, **it, screenSize);
  // A UIRect on the canvas object itself is not laid out: the canvas spans its frame.
  return frame.screenRect();
}

}  // namespace engine
