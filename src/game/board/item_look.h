#pragma once
// How a board item is laid out. An item object stands at its cell's corner
// (cell (c, r) is world (c, r)) while the square it shows covers x c..c+1 and
// y r-1..r, so everything it draws or is touched by sits half a cell right and
// down. The object rests at scale 0.35 (its pulse animates between 0.35 and
// 0.4), so its children's local units are 1 / 0.35 of a world unit.
#include "engine/core/math.h"

namespace board_look {

inline constexpr float kItemRestScale = 0.35f;
// From the item's (or tile's) position to the centre of its square, in world units.
inline constexpr engine::Vec3 kCellCentreOffset{0.5f, -0.5f, 0};

// World units to the local units of a child of a resting item.
constexpr float ItemLocal(float worldUnits) { return worldUnits / kItemRestScale; }

// Draw order: tiles under everything, then the item: its tinted body, the
// connectors that join it to its neighbours, the shading, the symbol on top.
inline constexpr int kTileSortingOrder = 0;
inline constexpr int kItemBodySortingOrder = 10;
inline constexpr int kItemConnectorSortingOrder = 11;
inline constexpr int kItemShadingSortingOrder = 12;
inline constexpr int kItemSymbolSortingOrder = 13;

}  // namespace board_look
