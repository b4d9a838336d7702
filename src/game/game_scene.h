#pragma once
// The game scene (build index 1), assembled in code the way a scene file
// would describe it: camera, touch facility, interface, sound, the board and
// the referee, with every scene setting.
#include "engine/core/world.h"
#include "game/state/level_data.h"

namespace zu::tarn::game {

struct GameSceneSettings {
  bool levelMakerMode = false;  // shows the level-export button
};

void BuildGameScene(engine::World& world, const GameSceneSettings& settings = {});
// The same scene on a level handed in (the level studio's): played at every
// start and restart instead of the stored level's file, and opened on its
// board, not on the home screen.
void BuildGameSceneOn(engine::World& world, const WrapperLevelData& level);

}  // namespace zu::tarn::game
