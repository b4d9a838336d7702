/*
 * Assembles the game objects the simulated SDK views are made of. OverlayCanvas makes the root,
 * Box places a rectangle under a parent, and Caption and TextButton build on those. The returned
 * references point to objects attached to the world, so callers keep them in handles if they need
 * them later.
 */
#include "engine/services/sdk_widgets.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace engine::sdk_widgets {

GameObject& OverlayCanvas(World& world, const std::string& name, int sortOrder) {
  GameObject& object = world.CreateObject(name);
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.sortOrder = sortOrder;
  // Edges of the screen, not of the reference area: the banner sits on the
  // screen's bottom edge whatever its shape.
  canvas.scaling = CanvasScaling::Expand;
  // Keeps the canvas through scene changes, so views can hold on to what they built.
  object.MarkPersistent();
  return object;
}

// Anchors are fractions of the parent, with y running from 0 at the top to 1 at the bottom;
// position and size are offsets in reference units.
GameObject& Box(GameObject& parent, const std::string& name, const Place& place) {
  GameObject& object = parent.world().CreateObject(name, &parent);
  auto& rect = object.AddComponent<UIRect>();
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return object;
}

Text& Caption(GameObject& parent, const std::string& name, std::string text, float fontSize, Color color, bool bold) {
  GameObject& object = parent.world().CreateObject(name, &parent);
  object.AddComponent<UIRect>().StretchToParent();
  Text& caption = object.AddComponent<Text>();
  caption.text = std::move(text);
  caption.fontSize = fontSize;
  caption.color = color;
  caption.bold = bold;
  caption.wrap = true;
  return caption;
}

Button& TextButton(GameObject& parent, const std::string& name, const std::string& caption, const Place& place,
                   Color color) {
  GameObject& object = Box(parent, name, place);
  Image& image = object.AddComponent<Image>();
  image.sprite = Sprite::Of(SpriteShape::RoundedRect);
  image.sprite.radius = 0.3f;
  image.color = color;
  Button& button = object.AddComponent<Button>();
  // The label is a child stretched over the button, so it follows whatever size `place` gives.
  Caption(object, "Label", caption, 52, Color::White(), true);
  return button;
}

}  // namespace engine::sdk_widgets
