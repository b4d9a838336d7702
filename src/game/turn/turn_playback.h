#pragma once
// Plays a move's log back on the frames the board model decided: the events
// of frame 0 at once, each later frame's on a delayed call of unscaled time
// bound to `owner`, so a paused game does not hold a turn up and a board that
// goes away drops what is left of its turn. Only a blast's front taking an
// item away moves on game time, as the blast always has: a paused game holds
// the items it has still to reach.
#include <span>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "game/board/turn_log.h"

using PlayFrame = engine::Callback<void(std::span<const board_rules::TurnEvent>)>;

void PlayBack(const board_rules::TurnLog& log, const engine::Object& owner, PlayFrame play);
