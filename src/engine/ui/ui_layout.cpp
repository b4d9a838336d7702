/*
 * Builds frames from the canvas down: CanvasFrame makes the root and ChildFrame derives each
 * element from its parent. Rects stay in the coordinates of the canvas all the way down; only the
 * scale and offset of the map change.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kTinyScale = 1e-6f;

}  // namespace

Rect UIFrame::ToScreen(Rect local) const {
  const Vec2 a = ToScreen(Vec2{local.x, local.y});
  const Vec2 b = ToScreen(Vec2{local.x + local.w, local.y + local.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Rect UIFrame::FromScreen(Rect screen) const {
  // Avoids dividing by a scale near zero, as when an element is tweened down to nothing.
  if (std::fabs(scale.x) < kTinyScale || std::fabs(scale.y) < kTinyScale) return {};
  const float x0 = (screen.x - offset.x) / scale.x, x1 = (screen.x + screen.w - offset.x) / scale.x;
  const float y0 = (screen.y - offset.y) / scale.y, y1 = (screen.y + screen.h - offset.y) / scale.y;
  return {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

float ReferenceScale(Vec2 screenSize) {
  return std::max(0.f, std::min(screenSize.x / kReferenceResolution.x, screenSize.y / kReferenceResolution.y));
}

UIFrame CanvasFrame(Vec2 screenSize, CanvasScaling scaling) {
  const float s = ReferenceScale(screenSize);
  UIFrame f;
  f.scale = {s, s};
  // A 1080 x 2400 screen has scale 1, so Expand gives a rect 2400 high with no offset, while Fit
  // keeps 1920 and moves it down by 240.
  if (scaling == CanvasScaling::Expand && s >= kTinyScale) {
    f.rect = {0, 0, screenSize.x / s, screenSize.y / s};
    return f;
  }
  f.rect = {0, 0, kReferenceResolution.x, kReferenceResolution.y};
  f.offset = {(screenSize.x - kReferenceResolution.x * s) / 2, (screenSize.y - kReferenceResolution.y * s) / 2};
  return f;
}

UIFrame ChildFrame(const UIFrame& parent, const GameObject& child, Vec2 screenSize) {
  const UIRect* r = child.GetComponent<UIRect>();
  Rect local = parent.rect;
  Vec2 pivot{0.5f, 0.5f};
  if (r) {
    local = r->stretchToScreen ? parent.FromScreen({0, 0, screenSize.x, screenSize.y}) : r->LocalRect(parent.rect);
    pivot = r->pivot;
  }
  // The object's scale acts around the pivot: screen(p) = parent(P + s (p - P)).
  const Vec3 s3 = child.localScale();
  const Vec2 s{s3.x, s3.y};
  const Vec2 p{local.x + pivot.x * local.w, local.y + pivot.y * local.h};
  UIFrame f;
  f.rect = local;
  f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
  // Keeps the pivot in place: with an identity parent, a rect from 100 to 300, pivot at 200 and
  // scale 0.5, the offset is 100 and the edges land at 150 and 250.
  f.offset = {parent.scale.x * (p.x - s.x * p.x) + parent.offset.x,
              parent.scale.y * (p.y - s.y * p.y) + parent.offset.y};
  return f;
}

}  // namespace engine
