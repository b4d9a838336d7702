/*
 * Loads the scene numbered nextScene, 1 unless changed, on start.
 */
#include "game/launch/scene_handover.h"

#include "engine/core/runtime.h"

namespace zu::tarn::game {

void SceneHandover::Start() { engine::Runtime::Current().scenes().LoadScene(nextScene); }

}  // namespace zu::tarn::game
