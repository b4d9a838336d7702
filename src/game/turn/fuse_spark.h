#pragma once
// The burning end of a fuze piece's wick: the spark flickers and turns, its
// glow breathes and two embers rise off it, over and over. Everything follows
// the game's clock (it freezes with the board under the paused settings
// panel) and nothing is drawn at random, so the game's draws stay as they are.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class FuseSpark : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> _spark, _glow;
  std::vector<engine::Handle<engine::SpriteRenderer>> _embers;
  float _sparkSize = 1, _glowSize = 1;  // at rest, in the renderers' units
  engine::Vec2 _emberRise{0, 1};        // an ember's whole climb, in the object's units

 protected:
  void Start() override { Show(); }
  void Update() override;

 private:
  void Show();
  double _seconds = 0;
};
