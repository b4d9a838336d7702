#pragma once
// The app's scenes by build index: 0 the launch scene, 1 the game scene, and
// with the level studio 2 the studio (app/studio/studio_session.h).
#include "engine/core/scene_manager.h"

namespace blockfuze::app {

namespace studio {
class StudioSession;
}

struct SceneOptions {
  bool levelMaker = false;  // the game scene shows the level-export button
  bool showcase = false;    // scene 1 shows the platform showcase instead of the game
  // The level studio: scene 2 is the studio, scene 1 plays its level.
  studio::StudioSession* studio = nullptr;
};

void RegisterScenes(engine::SceneManager& scenes, const SceneOptions& options = {});

}  // namespace blockfuze::app
