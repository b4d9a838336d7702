#pragma once
// Builders for interface tests: a canvas and widgets in reference pixels.
#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace ui_test {

inline engine::GameObject& MakeCanvas(engine::World& world, const std::string& name, int sortOrder = 0) {
  auto& o = world.CreateObject(name);
  o.AddComponent<engine::Canvas>().sortOrder = sortOrder;
  return o;
}

// A fixed-size element: `r` is its top-left corner and size in the parent, in reference pixels.
inline engine::GameObject& MakeBox(engine::GameObject& parent, const std::string& name, engine::Rect r) {
  auto& o = parent.world().CreateObject(name, &parent);
  auto& rect = o.AddComponent<engine::UIRect>();
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.pivot = {0, 0};
  rect.anchoredPosition = {r.x, r.y};
  rect.sizeDelta = {r.w, r.h};
  return o;
}

inline engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, engine::Rect r) {
  auto& o = MakeBox(parent, name, r);
  o.AddComponent<engine::Image>();
  return o.AddComponent<engine::Button>();
}

}  // namespace ui_test
