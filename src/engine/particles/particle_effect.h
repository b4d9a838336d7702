#pragma once
// A particle burst template: how many particles leave the spot at once, how
// long they live, how fast and how big they are and how they fade. Plain data,
// copied into every burst that plays it.
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

struct FloatRange {
  float min = 0, max = 0;
};

struct ParticleEffect {
  int count = 12;
  FloatRange lifetime{0.4f, 0.8f};  // seconds of game time
  FloatRange speed{2.f, 5.f};       // world units per second
  FloatRange size{0.15f, 0.3f};     // world units, the side of each particle
  float endSizeScale = 1;           // size at the end of life, as a factor of the start size
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  float gravity = 0;            // world units per second squared, pulling down
  float directionDegrees = 90;  // the centre of the spread; 90 is up
  float spreadDegrees = 360;    // the full width of the cone of directions
  Sprite sprite = Sprite::Of(SpriteShape::Square);
  int sortingOrder = 0;
};

}  // namespace engine
