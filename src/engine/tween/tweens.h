#pragma once
// The tween facility. (Filled in by the tween work; the runtime only needs
// these three calls.)
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

class Tweens {
 public:
  void Update(const Time& time);
  void OnDestroyed(const Object* target);
  void SetCapacity(int tweens, int sequences);
};

}  // namespace engine
