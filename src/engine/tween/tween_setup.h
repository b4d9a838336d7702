#pragma once
// What a tween is made of: its options (ease, loops, clock, callbacks) and the
// description the free functions hand to Tweens::Add.
#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace engine {

struct TweenOptions {
  Ease ease = Ease::Default;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  Callback<void()> onComplete;
  Callback<void()> onKill;
};

// What a tween does. `start` runs at the tween's first advance (so start values
// are read then) and returns the function that sets the value for an eased
// progress (0 the start, 1 the end; eases may overshoot). A delayed call has no
// `start`. A tween with a target dies with it.
struct TweenSetup {
  float duration = 0;
  const Object* target = nullptr;
  Callback<Callback<void(float)>()> start;
  TweenOptions options;
};

}  // namespace engine
