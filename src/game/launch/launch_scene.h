#pragma once
// Scene 0, the launch scene: TARN_ATTAuth_Manager, and for the frame or two it
// is on screen a splash of the game's name on the game's background.
namespace engine {
class World;
}

namespace zu::tarn::game {

void BuildLaunchScene(engine::World& world);

}  // namespace zu::tarn::game
