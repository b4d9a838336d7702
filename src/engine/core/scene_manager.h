#pragma once
// Scenes are built in code, registered by build index (0 launch, 1 game).
// Loading one replaces the loaded scene at the end of the frame; objects
// marked persistent survive.
#include <map>

#include "engine/core/callback.h"

namespace engine {

class World;

class SceneManager {
 public:
  using Builder = Callback<void(World&)>;

  explicit SceneManager(World& world) : world_(world) {}

  void Register(int buildIndex, Builder builder) { builders_[buildIndex] = std::move(builder); }
  bool Has(int buildIndex) const { return builders_.count(buildIndex) != 0; }
  // Deferred to the end of the current frame. Returns false for an unknown index.
  bool LoadScene(int buildIndex);
  // Replaces the scene now; for start-up and tests, not inside updates.
  bool LoadSceneImmediate(int buildIndex);
  int activeScene() const { return active_; }
  bool loadPending() const { return pending_ >= 0; }

  // Called by the runtime at the end of each frame.
  void ApplyPendingLoad();

 private:
  World& world_;
  std::map<int, Builder> builders_;
  int active_ = -1;
  int pending_ = -1;
};

}  // namespace engine
