#pragma once
// Resumable routines driven by the frame loop. (Filled in by the routine work.)
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

class Routines {
 public:
  void ResumeAfterUpdate(const Time& time);
  void ResumeEndOfFrame(const Time& time);
  void OnDestroyed(const Object* owner);
};

}  // namespace engine
