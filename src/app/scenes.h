#pragma once
// The app's scenes by build index: 0 the launch scene, 1 the game scene.
#include "engine/core/scene_manager.h"

namespace blockfuze::app {
void RegisterScenes(engine::SceneManager& scenes);
}
