#pragma once
// What the board stands on, made with every level under its root: a soft
// glow behind it, so the screen's ground is not flat, a raised plate under
// the tiles, and the band of the two entry rows on top.
#include "engine/core/game_object.h"

class EntryBand;

// `width` columns and `rows` rows (the two entry rows included).
EntryBand& BuildBoardBackdrop(engine::GameObject& level, int width, int rows);
