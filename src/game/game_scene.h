#pragma once
// The game scene (build index 1), assembled in code the way a scene file
// would describe it: camera, touch facility, interface, sound, the board and
// the referee, with every scene setting.
#include "engine/core/world.h"

namespace zu::tarn::game {

struct GameSceneSettings {
  bool levelMakerMode = false;  // shows the level-export button
};

void BuildGameScene(engine::World& world, const GameSceneSettings& settings = {});

}  // namespace zu::tarn::game
