/*
 * Binds build index 0 to the launch scene and index 1 to either the showcase or the game.
 */
#include "app/scenes.h"

#include "app/showcase_scene.h"
#include "engine/core/world.h"
#include "game/game_scene.h"
#include "game/launch/launch_scene.h"

namespace blockfuze::app {

void RegisterScenes(engine::SceneManager& scenes, const SceneOptions& options) {
  scenes.Register(0, zu::tarn::game::BuildLaunchScene);
  if (options.showcase) {
    scenes.Register(1, BuildShowcaseScene);
  } else {
    // The flag is copied, since `options` may refer to a temporary that is gone when the scene is
    // built.
    scenes.Register(1, [levelMaker = options.levelMaker](engine::World& world) {
      zu::tarn::game::BuildGameScene(world, {.levelMakerMode = levelMaker});
    });
  }
}

}  // namespace blockfuze::app
