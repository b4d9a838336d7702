#include "game/board/piece_outline.h"

#include "game/board/item_look.h"

namespace board_look {
namespace {

// How far a connector reaches past the cell's edge into its neighbour's
// square: well into one of its own colour, a hair into another.
constexpr float kOverlap = 0.1f;
constexpr float kColourEdgeOverlap = 0.012f;
// How far a shadow reaches into a joined neighbour's: past the neighbour's
// rounded corner, so the two shadows make one straight edge.
constexpr float kShadowOverlap = 0.3f;
constexpr float kHalfBody = kBodySize / 2;

LookRect Span(float x0, float x1, float y0, float y1) { return {{(x0 + x1) / 2, (y0 + y1) / 2}, {x1 - x0, y1 - y0}}; }

}  // namespace

LookRect ConnectorRect(Side side, const ItemJoins& j) {
  const auto reach = [](bool same) { return 0.5f + (same ? kOverlap : kColourEdgeOverlap); };
  // A closed corner is filled up to the cell's corner and a little past it.
  constexpr float corner = 0.5f + kColourEdgeOverlap;
  switch (side) {
    case Side::Top:
      return Span(-kHalfBody, kHalfBody, 0, reach(j.sameTop));
    case Side::Bottom:
      return Span(-kHalfBody, kHalfBody, -reach(j.sameBottom), 0);
    case Side::Right:
      return Span(0, reach(j.sameRight), j.bottomRight ? -corner : -kHalfBody, j.topRight ? corner : kHalfBody);
    case Side::Left:
      return Span(-reach(j.sameLeft), 0, j.bottomLeft ? -corner : -kHalfBody, j.topLeft ? corner : kHalfBody);
  }
  return {};
}

LookRect ShadowRect(const ItemJoins& j) {
  constexpr float reach = 0.5f + kShadowOverlap;
  const float x0 = j.left ? -reach : -kHalfBody, x1 = j.right ? reach : kHalfBody;
  return Span(x0, x1, -kHalfBody - kShadowDrop, kHalfBody - kShadowDrop);
}

}  // namespace board_look
