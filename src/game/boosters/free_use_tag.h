#pragma once
// The "Free" face of a booster's price tag: shown over the price while the
// booster's next use is its free first one, so the player is not told a price
// they will not pay. Reads the booster's preference every frame.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class FreeUseTag : public engine::Component {
 public:
  int booster = 0;  // booster order: hammer, shuffle, lightning
  engine::Handle<engine::GameObject> face;

 protected:
  void Update() override;
};
