#pragma once
// Interface layout. Widgets are laid out in reference pixels on a portrait
// 1080 x 1920 area; the area is scaled uniformly to fit the screen
// (scale = min(width / 1080, height / 1920)) and centred. Interface
// coordinates run like the screen's: origin top-left, y down.
//
// Each element has a frame: its rect, in the coordinates its parent lays out
// in, and the map from those coordinates to screen pixels. An element's own
// scale (the object's local scale) acts around its pivot and carries over to
// its children, so a scale tween shrinks a button with its label.
#include "engine/core/math.h"

namespace engine {

class GameObject;

inline constexpr Vec2 kReferenceResolution{1080, 1920};

struct UIFrame {
  Rect rect;         // in local units (reference pixels before any scaling)
  Vec2 scale{1, 1};  // local units to screen pixels
  Vec2 offset{};     // screen = local x scale + offset

  Vec2 ToScreen(Vec2 local) const { return {local.x * scale.x + offset.x, local.y * scale.y + offset.y}; }
  Rect ToScreen(Rect local) const;
  Rect FromScreen(Rect screen) const;  // zero size when the scale is zero
  Rect screenRect() const { return ToScreen(rect); }
};

float ReferenceScale(Vec2 screenSize);
// The reference area on the screen: the frame of a canvas.
UIFrame CanvasFrame(Vec2 screenSize);
// A child's frame from its parent's: its UIRect inside the parent's rect, or
// the parent's whole rect when it has none.
UIFrame ChildFrame(const UIFrame& parent, const GameObject& child, Vec2 screenSize);

}  // namespace engine
