/*
 * Swaps scenes by tearing down the non-persistent objects and running the registered builder.
 * LoadScene only records the index, and ApplyPendingLoad carries it out later.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

bool SceneManager::LoadScene(int buildIndex) {
  if (!Has(buildIndex)) {
    Log::Error("no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  // A later request in the same frame replaces this one.
  pending_ = buildIndex;
  return true;
}

bool SceneManager::LoadSceneImmediate(int buildIndex) {
  if (!Has(buildIndex)) {
    Log::Error("no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  // Cleared before teardown and building, so a LoadScene call made by either stays pending for the
  // next ApplyPendingLoad.
  pending_ = -1;
  world_.DestroyAllExceptPersistent();
  active_ = buildIndex;
  builders_.at(buildIndex)(world_);
  return true;
}

void SceneManager::ApplyPendingLoad() {
  if (pending_ < 0) return;
  const int index = pending_;
  LoadSceneImmediate(index);
}

}  // namespace engine
