#pragma once
// Buttons that keep quiet while a banner is shown (the booster bar's locks
// while a step of the first level's tutorial is up): their clicks are
// switched off meanwhile, so only what the step asks for answers.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/clickable.h"

class CoveredClicks : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> covers;
  std::vector<engine::Handle<engine::Clickable>> clickables;

 protected:
  void Update() override;
};
