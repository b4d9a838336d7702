#pragma once
// Where an interface element sits inside its parent, in reference pixels:
// the anchors mark a box in the parent's rect (0..1 on each axis, (0, 0) the
// top-left corner), `sizeDelta` is added to that box's size, and the pivot
// point lands `anchoredPosition` away from the anchors' matching point.
// Equal anchors give a fixed-size element; anchors 0 and 1 stretch it.
// `stretchToScreen` covers the whole screen instead, beyond the reference
// area on screens of another shape (backdrops and blockers).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class UIRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
  bool stretchToScreen = false;

  // Anchors 0..1, no offset, no size change: fills the parent.
  void StretchToParent();
  Rect LocalRect(Rect parent) const;
  // On the current screen (or a given screen size).
  Rect ScreenRect() const;
  Rect ScreenRect(Vec2 screenSize) const;

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
