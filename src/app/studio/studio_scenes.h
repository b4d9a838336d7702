#pragma once
// The studio's scenes over the app's: 2 the studio, and 1 the game scene
// playing the studio's level.
#include "engine/core/scene_manager.h"

namespace blockfuze::app::studio {

class StudioSession;

void RegisterStudioScenes(engine::SceneManager& scenes, StudioSession& session);

}  // namespace blockfuze::app::studio
