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

// The square an item shows leaves this much of its cell free on each side,
// so that separate pieces stand apart. Every rounded square of the board
// (tile, item body, shading, shadow) has the same corner radius in world
// units, so their corners run parallel.
inline constexpr float kBodySize = 0.9f;
inline constexpr float kCornerRadius = 0.2f;
// A rounded rect sprite's radius is a fraction of its shorter side.
constexpr float RadiusFor(float side) { return kCornerRadius / side; }
// The shadow under every piece: straight down, opaque so that the shadows of
// one piece's items overlap without darkening.
inline constexpr float kShadowDrop = 0.07f;
inline constexpr engine::Color kShadowColor = engine::Color::Hex(0x0e111b);

// Draw order: the board's backdrop, tiles, the entry rows' band, then the
// pieces: shadows under every body, the tinted bodies, the connectors that
// join an item to its neighbours, the shading, the symbol on top.
inline constexpr int kBackdropSortingOrder = -10;
inline constexpr int kTileSortingOrder = 0;
inline constexpr int kEntryBandSortingOrder = 1;
inline constexpr int kItemShadowSortingOrder = 5;
inline constexpr int kItemBodySortingOrder = 10;
inline constexpr int kItemConnectorSortingOrder = 11;
inline constexpr int kItemShadingSortingOrder = 12;
inline constexpr int kItemSymbolSortingOrder = 13;

}  // namespace board_look
