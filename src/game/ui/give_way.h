#pragma once
// A banner that makes room for a panel taking its place: while `panel` is
// shown, the banner's card and content are not drawn (the banner itself stays
// shown, so the game's own showing and hiding of it is untouched).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

class GiveWay : public engine::Component {
 public:
  engine::Handle<engine::GameObject> panel;
  engine::Handle<engine::Image> card;
  std::vector<engine::Handle<engine::GameObject>> content;

 protected:
  void Update() override;

 private:
  bool away_ = false;
};
