#pragma once
// The app's scenes by build index: 0 the launch scene, 1 the game scene. The
// level studio registers its own over them (app/studio/studio_scenes.h), so a
// program without the studio carries none of it.
#include "engine/core/scene_manager.h"

namespace blockfuze::app {

struct SceneOptions {
  bool levelMaker = false;  // the game scene shows the level-export button
  bool showcase = false;    // scene 1 shows the platform showcase instead of the game
};

void RegisterScenes(engine::SceneManager& scenes, const SceneOptions& options = {});

}  // namespace blockfuze::app
