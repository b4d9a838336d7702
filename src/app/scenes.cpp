#include "app/scenes.h"

#include "app/showcase_scene.h"
#include "engine/core/world.h"
#include "game/launch/scene_handover.h"

namespace blockfuze::app {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(
      0, [](engine::World& world) { world.CreateObject("Launch").AddComponent<zu::tarn::game::SceneHandover>(); });
  // Until the game scene exists, scene 1 shows the platform at work.
  scenes.Register(1, [](engine::World& world) { BuildShowcaseScene(world); });
}

}  // namespace blockfuze::app
