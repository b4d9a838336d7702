#pragma once
// The reward on the success panel: the coins the level earned, counted up
// from zero as the panel opens, and a shower of confetti.
#include "engine/core/component.h"

namespace engine {
class Text;
}
class Confetti;

class SuccessReward : public engine::Component {
 public:
  engine::Handle<engine::Text> _coinsText;
  engine::Handle<Confetti> _confetti;

  void Show(int coins);
  int coins() const { return _coins; }

 protected:
  void Update() override;

 private:
  void Write();

  int _coins = 0;
  float _seconds = 0;  // real time since Show
};
