#pragma once
// The shape of an item's connectors and shadow, so that the items of one
// piece read as one block at any size: each connector reaches into the
// neighbour it joins (the two overlap instead of meeting on a pixel edge that
// rounding can open; well into one of the same colour, barely into another,
// so the colours still change at the cell's edge), and where four items of a
// piece meet, the side connectors also close the corner between them. Rects
// are in world units around the centre of the item's square, y up.
#include "engine/core/math.h"

namespace board_look {

struct ItemJoins {
  bool top = false, bottom = false, right = false, left = false;
  // A corner is closed when both sides beside it join and the item across
  // the corner belongs to the piece too.
  bool topRight = false, bottomRight = false, topLeft = false, bottomLeft = false;
  // The neighbour on that side has this item's colour.
  bool sameTop = false, sameBottom = false, sameRight = false, sameLeft = false;
};

struct LookRect {
  engine::Vec2 centre, size;
};

enum class Side { Top, Bottom, Right, Left };

LookRect ConnectorRect(Side side, const ItemJoins& joins);
LookRect ShadowRect(const ItemJoins& joins);

}  // namespace board_look
