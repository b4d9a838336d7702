#pragma once
// Inside the routine runner: one started routine (the one handed to
// StartRoutine, with the children it is awaiting) and the wait it is held by.
// Only the runner, Routine and Wait use this.
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/routine/coroutine.h"
#include "engine/routine/routine.h"
#include "engine/routine/waits.h"

namespace engine {

class Routines;

namespace detail {

struct PendingWait {
  bool active = false;
  WaitSpec::Kind kind = WaitSpec::Kind::Frames;
  std::int64_t frame = 0;  // the first frame at which it may resume
  double start = 0;        // the clock when the wait began (seconds waits)
  double seconds = 0;
  std::shared_ptr<const Callback<bool()>> condition;
};

struct Task {
  SlotId id;  // empty once it is stopped or has ended
  Routines* runner = nullptr;
  co::coroutine_handle<RoutinePromise> root;  // owns every frame of the chain
  co::coroutine_handle<RoutinePromise> leaf;  // the innermost routine: the one that waits
  bool owned = false;
  Handle<Component> owner;
  const Object* ownerComponent = nullptr;  // to match teardown reports
  const Object* ownerObject = nullptr;
  PendingWait wait;
  bool running = false;        // the runner is inside this routine's code now
  bool stopRequested = false;  // stopped while running: ends when control comes back
  bool ended = false;          // finished or stopped; its frames are gone

  // Stopped from here on, for its handles too, though a step under way goes on.
  void RequestStop() {
    stopRequested = true;
    SlotsOf<Task>().Release(std::exchange(id, {}));
  }
};

}  // namespace detail
}  // namespace engine
