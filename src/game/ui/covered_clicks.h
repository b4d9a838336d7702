#pragma once
// Buttons that a banner lies over while it is shown (the first level's
// tutorial banners over the booster bar's locks): their clicks are switched
// off meanwhile, so a press on the banner is not taken for a press on what is
// under it.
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
