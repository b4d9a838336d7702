/*
 * Builds a child object with a UIRect that stretches to the screen and a coloured Panel, which
 * belongs to the new object.
 */
#include "engine/ui/panel.h"

#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"

namespace engine {

Panel& Panel::Create(GameObject& parent, std::string name, Color color) {
  GameObject& object = parent.world().CreateObject(std::move(name), &parent);
  object.AddComponent<UIRect>().stretchToScreen = true;
  Panel& panel = object.AddComponent<Panel>();
  panel.color = color;
  return panel;
}

}  // namespace engine
