#pragma once
// Ease curves: map a tween's time progress (0..1) to its value progress.
// Every curve is exactly 0 at 0 and exactly 1 at 1; OutBack overshoots 1 on
// the way.
namespace engine {

enum class Ease {
  Default,  // the facility's default: OutQuad
  Linear,
  OutQuad,
  InOutSine,
  OutBack,  // overshoot 1.70158
  OutBounce,
};

float EaseValue(Ease ease, float t);

}  // namespace engine
