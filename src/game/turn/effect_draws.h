#pragma once
// The board's visual effects that draw from the game's generator, and how
// many draws each takes, for a model of the game that shows nothing.
#include "engine/tween/shake.h"
#include "game/board/model_game.h"

// The camera shake of a fuze tap and the hammer.
engine::ShakeSettings BoardShake();

// Reads the destroy-particle table, so it needs the running runtime's assets.
board_rules::EffectDraws GameEffectDraws();
