#pragma once
// The launch scene's hand-over: opens the game scene as soon as it starts.
#include "engine/core/component.h"

namespace zu::tarn::game {

class SceneHandover : public engine::Component {
 public:
  int nextScene = 1;

 protected:
  void Start() override;
  bool WantsUpdate() const override { return false; }
};

}  // namespace zu::tarn::game
