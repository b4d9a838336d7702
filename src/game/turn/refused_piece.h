#pragma once
// A piece the player may not take now answers with a short shake: a red
// veil over each of its items swings left and right and fades, then goes.
// The piece itself is not moved (the turn reads its place), the veil draws
// from no generator and is timed by the frame loop's unscaled clock.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

class DraggableItemContainer;

class RefusedPiece : public engine::Component {
 public:
  static constexpr float kSeconds = 0.36f;

 protected:
  void Update() override;

 private:
  friend void ShakeRefusedPiece(const DraggableItemContainer& piece);
  std::vector<engine::Handle<engine::GameObject>> veils_;
  std::vector<engine::Vec3> rests_;
  float age_ = 0;
};

void ShakeRefusedPiece(const DraggableItemContainer& piece);
