#pragma once
// The level studio's scene: the draft's board drawn with the game's own
// backdrop, tiles and pieces; the editing bar (level, size, moves and the
// five goals as - / + steppers, and the line that says why an edit was
// refused); the palette (the piece shapes, each item's colour in turn, the
// tools, Undo, Redo, Play, Save, Open and Measure). A tap on a cell places
// the chosen piece there (or, with the remove tool, takes the piece there
// off); a drag takes a piece from one cell to another: while the finger
// moves, the piece is drawn at the cell under it, its cells ringed as the
// drop would be taken or refused, and the move is made on release.
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace blockfuze::app::studio {

// The held piece's root object, and the tints of its drop cells.
inline constexpr const char* kDragGhostName = "StudioDragGhost";
inline constexpr engine::Color kDropAccepted = engine::Color::Hex(0x2fae62, 0.55f);
inline constexpr engine::Color kDropRefused = engine::Color::Hex(0xe0483e, 0.7f);

class StudioSession;

void BuildStudioScene(engine::World& world, StudioSession& session);

// The game scene as Play builds it from the studio: the draft's level, on its
// board from the start (no home screen), with an Edit button over everything
// that comes back to the studio.
void BuildStudioPlayScene(engine::World& world, StudioSession& session);

}  // namespace blockfuze::app::studio
