/*
 * Binds the studio's two scene builders to their build indices; both callbacks keep a pointer to
 * the session, which must outlive their use.
 */
#include "app/studio/studio_scenes.h"

#include "app/studio/studio_scene.h"
#include "app/studio/studio_session.h"
#include "engine/core/world.h"

namespace blockfuze::app::studio {

void RegisterStudioScenes(engine::SceneManager& scenes, StudioSession& session) {
  StudioSession* const s = &session;
  scenes.Register(kGameScene, [s](engine::World& world) { BuildStudioPlayScene(world, *s); });
  scenes.Register(kStudioScene, [s](engine::World& world) { BuildStudioScene(world, *s); });
}

}  // namespace blockfuze::app::studio
