#pragma once
// A card whose rows stand one under another from the top, the hidden ones
// left out, and whose height fits the rows that are shown: a device without
// vibration, or the home screen's settings without the level's own row, gets
// a shorter card rather than a gap.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class FittedCard : public engine::Component {
 public:
  // In reference pixels: the first row's top, between rows, and what is
  // kept under the last row (for what is anchored to the card's bottom).
  float top = 0, gap = 0, bottom = 0;
  std::vector<engine::Handle<engine::GameObject>> rows;  // in order, top first

  // Places the rows and sizes the card now; also done in a frame after a row
  // was shown or hidden.
  void Arrange();

 protected:
  void OnEnable() override { Arrange(); }
  void Update() override;

 private:
  std::vector<bool> arrangedFor_;
  std::vector<bool> Shown() const;
};
