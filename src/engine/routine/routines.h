#pragma once
// The routine runner. It owns every started routine and resumes each one at
// the frame step its wait names (engine/routine/waits.h): step 5 of the frame
// loop for frames, seconds and conditions, step 7 for the end of the frame.
// Within a step, routines resume in the order they were started.
//
// Starting a routine runs it at once, synchronously, up to its first wait. A
// routine started, stopped or awaited while the runner is resuming another one
// is safe: one started during a step does not resume again in that step, one
// stopped during a step does not resume any more.
//
// A routine bound to an owner component stops, its frames destroyed without
// being resumed, when
//  - the owner component or the owner's object is torn down (at once, from the
//    world's teardown report), or
//  - the owner's object is no longer active in the hierarchy: like the engines
//    this layer imitates, deactivating the object stops its routines, and
//    activating it again does not bring them back. The runner notices this at
//    its next step (5 or 7), before resuming anything. Disabling only the
//    component does not stop its routines.
// A routine cannot be started on an inactive or destroyed owner.
//
// Stopping a routine that is running its own step (it stops itself, or its
// owner) lets it go on up to its next wait; it never resumes from there.
// Routines that are still waiting when the runner goes away are destroyed with
// it; their frames never resume.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/routine/routine.h"
#include "engine/routine/waits.h"

namespace engine {

class Component;

namespace detail {
struct Task;
}

// Routine handles look tasks up in a table of their own.
template <>
struct SlotKind<detail::Task> {
  using type = detail::Task;
};

// Refers to a started routine without keeping it alive; it reads empty once
// the routine has finished or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // False once it finished or was stopped (or was never started).
  bool IsRunning() const;
  // Stops it and destroys its frames; nothing if it is not running.
  void Stop() const;

 private:
  friend class Routines;
  explicit RoutineHandle(Handle<detail::Task> task) : task_(task) {}
  Handle<detail::Task> task_;
};

class Routines {
 public:
  Routines();
  // The clock a wait begun before the first frame step reads.
  explicit Routines(const Time& clock);
  ~Routines();
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;

  // owner may be nullptr: the routine then runs until it ends or is stopped.
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  // Stops every routine bound to owner.
  void StopAll(const Component* owner);
  // Routines started and neither finished nor stopped.
  std::size_t RunningCount() const;

  // Frame steps 5 and 7, called by the runtime.
  void ResumeAfterUpdate(const Time& time);
  void ResumeEndOfFrame(const Time& time);
  // Teardown report for every object and component.
  void OnDestroyed(const Object* object);

 private:
  friend class RoutineHandle;
  friend class Wait;
  using TaskPtr = std::shared_ptr<detail::Task>;

  const Time& Now();
  void BeginWait(detail::Task& task, const detail::WaitSpec& spec);
  bool DueAfterUpdate(const TaskPtr& task, const Time& time);
  bool OwnerLost(const detail::Task& task) const;
  // Resumes each live task for which due(task) holds; ends those whose owner is gone.
  template <class Due>
  void ResumeDue(const Due& due);
  void Resume(const TaskPtr& task);
  void Run(const TaskPtr& task);
  void Stop(const TaskPtr& task);
  void Stop(const detail::Task& task);
  void End(const TaskPtr& task);

  std::vector<TaskPtr> tasks_;  // in start order
  const Time* clock_ = nullptr;
  std::int64_t lastEndOfFrame_ = -1;  // the frame whose step 7 ran last
  bool shuttingDown_ = false;
};

// For game code: the routines of the owner's world. Without an owner, or in
// a world without routines (a bare test world), nothing runs and one line
// says so; an unowned routine is started on a runner itself.
RoutineHandle StartRoutine(Component* owner, Routine routine);
void StopAllRoutines(const Component* owner);

}  // namespace engine
