#pragma once
// A short shower of confetti: flat pieces of the board's colours thrown up
// from two points of its line (a panel's top edge), tumbling as they fall. They
// draw from the runtime's effects generator, never the game's, and go away by
// themselves.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class Confetti : public engine::Component {
 public:
  std::vector<engine::Color> _colors;  // one is picked for each piece
  int _count = 70;

  void Burst();
  int Alive() const { return static_cast<int>(_pieces.size()); }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct Piece {
    engine::Handle<engine::GameObject> object;
    engine::Vec2 position, velocity;
    float age = 0, life = 0, spin = 0, phase = 0;
  };

  std::vector<Piece> _pieces;
};
