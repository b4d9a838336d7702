#pragma once
// Interface layout. Widgets are laid out in reference pixels on a portrait
// 1080 x 1920 area; the area is scaled uniformly to fit the screen
// (scale = min(width / 1080, height / 1920)). Interface coordinates run like
// the screen's: origin top-left, y down.
//
// On a screen of another shape a canvas either keeps the scaled reference
// area, centred, with the spare bands outside it (fit), or stretches its area
// over the whole screen at the same scale (expand): an element anchored to an
// edge then follows that edge of the screen, a centred one stays centred, and
// the spare room goes to the middle.
//
// Each element has a frame: its rect, in the coordinates its parent lays out
// in, and the map from those coordinates to screen pixels. An element's own
// scale (the object's local scale) acts around its pivot and carries over to
// its children, so a scale tween shrinks a button with its label.
#include "engine/core/math.h"

namespace engine {

class GameObject;

inline constexpr Vec2 kReferenceResolution{1080, 1920};

enum class CanvasScaling { Fit, Expand };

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
// The frame of a canvas: the reference area on the screen, or with `Expand`
// the whole screen in reference pixels of the same scale.
UIFrame CanvasFrame(Vec2 screenSize, CanvasScaling scaling = CanvasScaling::Fit);
// A child's frame from its parent's: its UIRect inside the parent's rect, or
// the parent's whole rect when it has none.
UIFrame ChildFrame(const UIFrame& parent, const GameObject& child, Vec2 screenSize);

}  // namespace engine
