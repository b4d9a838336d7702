#include "engine/routine/routines.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/routine/routine_task.h"

namespace engine {
namespace {

using Kind = detail::WaitSpec::Kind;

// Fixed steps add float(1/60) into a double clock; comparing within a
// microsecond keeps a wait of n/60 s at exactly n frames.
constexpr double kClockTolerance = 1e-6;

}  // namespace

// ---- RoutineHandle ----

bool RoutineHandle::IsRunning() const { return static_cast<bool>(task_); }

void RoutineHandle::Stop() const {
  if (detail::Task* task = task_.get()) task->runner->Stop(*task);
}

// ---- Wait ----

void Wait::await_suspend(co::coroutine_handle<detail::RoutinePromise> routine) const {
  detail::Task* task = routine.promise().task;
  assert(task && task->leaf == routine);
  task->runner->BeginWait(*task, spec_);
}

// ---- Routines ----

Routines::Routines() = default;
Routines::Routines(const Time& clock) : clock_(&clock) {}

Routines::~Routines() {
  shuttingDown_ = true;
  // A frame's destructors may stop other routines: take one at a time.
  while (!tasks_.empty()) End(tasks_.back());
}

RoutineHandle Routines::StartRoutine(Component* owner, Routine routine) {
  auto frame = routine.Release();  // not const: an older library destroys only non-const handles
  if (!frame) {
    Log::Warning("StartRoutine: the routine is empty (already started or moved from); nothing runs");
    return {};
  }
  if (shuttingDown_) {
    frame.destroy();
    return {};
  }
  if (owner && (owner->destroyed() || !owner->gameObject().activeInHierarchy())) {
    Log::Warning(owner->destroyed() ? std::string("StartRoutine: the owner is destroyed; the routine does not run")
                                    : "StartRoutine: the object '" + owner->gameObject().name() +
                                          "' is inactive; the routine does not run");
    frame.destroy();
    return {};
  }
  auto task = std::make_shared<detail::Task>();
  task->id = SlotsOf<detail::Task>().Acquire(task.get());
  task->runner = this;
  task->root = task->leaf = frame;
  if (owner) {
    task->owned = true;
    task->owner = owner;
    task->ownerComponent = owner;
    task->ownerObject = &owner->gameObject();
  }
  frame.promise().task = task.get();
  tasks_.push_back(task);
  // Read before it runs: a routine that ends at once returns an empty handle.
  const RoutineHandle handle(Handle<detail::Task>(task->id));
  Run(task);
  return handle;
}

void Routines::StopAll(const Component* owner) {
  if (!owner) {
    Log::Warning("StopAll: no owner given; nothing is stopped");
    return;
  }
  const auto batch = tasks_;
  for (const auto& task : batch)
    if (task->owned && task->ownerComponent == owner) Stop(task);
}

std::size_t Routines::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const TaskPtr& t) { return !t->ended && !t->stopRequested; }));
}

template <class Due>
void Routines::ResumeDue(const Due& due) {
  // Work on a copy: routines start and stop others while this runs.
  const auto batch = tasks_;
  for (const auto& task : batch) {
    if (task->ended || task->stopRequested || task->running) continue;
    if (OwnerLost(*task)) {
      End(task);
      continue;
    }
    if (due(task)) Resume(task);
  }
}

void Routines::ResumeAfterUpdate(const Time& time) {
  clock_ = &time;
  ResumeDue([&](const TaskPtr& task) { return DueAfterUpdate(task, time); });
}

void Routines::ResumeEndOfFrame(const Time& time) {
  clock_ = &time;
  lastEndOfFrame_ = time.frameCount;  // from here on, an end-of-frame wait means the next frame's
  ResumeDue([&](const TaskPtr& task) {
    const auto& wait = task->wait;
    return wait.active && wait.kind == Kind::EndOfFrame && time.frameCount >= wait.frame;
  });
}

void Routines::OnDestroyed(const Object* object) {
  if (!object) return;
  const auto batch = tasks_;
  for (const auto& task : batch)
    if (task->owned && (task->ownerComponent == object || task->ownerObject == object)) Stop(task);
}

const Time& Routines::Now() {
  // Before the first frame step the runner knows only the clock it was made with.
  static const Time kNoClock{};
  return clock_ ? *clock_ : kNoClock;
}

void Routines::BeginWait(detail::Task& task, const detail::WaitSpec& spec) {
  const Time& now = Now();
  detail::PendingWait wait;
  wait.active = true;
  wait.kind = spec.kind;
  wait.frame = now.frameCount + 1;
  switch (spec.kind) {
    case Kind::Frames:
      wait.frame = now.frameCount + std::max(1, spec.frames);
      break;
    case Kind::EndOfFrame:
      wait.frame = lastEndOfFrame_ >= now.frameCount ? now.frameCount + 1 : now.frameCount;
      break;
    case Kind::Seconds:
      wait.start = now.time;
      wait.seconds = spec.seconds;
      break;
    case Kind::RealSeconds:
      wait.start = now.unscaledTime;
      wait.seconds = spec.seconds;
      break;
    case Kind::Until:
      wait.condition = spec.condition;
      break;
  }
  task.wait = std::move(wait);
}

bool Routines::DueAfterUpdate(const TaskPtr& task, const Time& time) {
  const auto& wait = task->wait;
  if (!wait.active || wait.kind == Kind::EndOfFrame || time.frameCount < wait.frame) return false;
  switch (wait.kind) {
    case Kind::Frames:
      return true;
    case Kind::Seconds:
      return time.time - wait.start + kClockTolerance >= wait.seconds;
    case Kind::RealSeconds:
      return time.unscaledTime - wait.start + kClockTolerance >= wait.seconds;
    case Kind::Until: {
      if (!wait.condition) return true;
      // The condition is the routine's own code: a stop from inside it waits.
      task->running = true;
      const bool met = (*wait.condition)();
      task->running = false;
      if (task->stopRequested) {
        End(task);
        return false;
      }
      return met;
    }
    case Kind::EndOfFrame:
      break;
  }
  return false;
}

bool Routines::OwnerLost(const detail::Task& task) const {
  if (!task.owned) return false;
  const Component* owner = task.owner.get();
  return !owner || owner->destroyed() || !owner->gameObject().activeInHierarchy();
}

void Routines::Resume(const TaskPtr& task) {
  // The finished wait (and its condition) goes after the step, never while
  // its own code runs.
  const auto finished = std::move(task->wait);
  task->wait = {};
  Run(task);
}

void Routines::Run(const TaskPtr& task) {
  task->running = true;
  auto current = task->leaf;
  for (;;) {
    current.resume();
    if (task->stopRequested || !current.done()) break;
    const auto parent = current.promise().parent;
    if (!parent) break;  // the started routine itself has finished
    // A child finished: its parent goes on in the same step.
    task->leaf = parent;
    current = parent;
  }
  task->running = false;
  if (task->stopRequested || task->root.done()) End(task);
}

void Routines::Stop(const detail::Task& task) {
  // A task its handle still reaches has not ended, so the list holds it.
  const auto it = std::find_if(tasks_.begin(), tasks_.end(), [&](const TaskPtr& t) { return t.get() == &task; });
  if (it != tasks_.end()) Stop(TaskPtr(*it));
}

void Routines::Stop(const TaskPtr& task) {
  if (task->ended || task->stopRequested) return;
  if (task->running) {
    task->RequestStop();
    return;
  }
  End(task);
}

void Routines::End(const TaskPtr& task) {
  if (task->ended) return;
  assert(!task->running);
  task->ended = true;
  SlotsOf<detail::Task>().Release(std::exchange(task->id, {}));
  const TaskPtr keep = task;  // the list may hold the last reference
  const auto it = std::find(tasks_.begin(), tasks_.end(), task);
  if (it != tasks_.end()) tasks_.erase(it);
  auto root = std::exchange(task->root, {});  // not const, as above
  task->leaf = {};
  // Destroying the outermost frame destroys the awaited children with it.
  if (root) root.destroy();
  task->wait = {};
}

// ---- For game code ----

RoutineHandle StartRoutine(Component* owner, Routine routine) {
  if (!owner) {
    Log::Error("StartRoutine: no owner, so no world to run in; the routine does not run");
    return {};
  }
  Routines* routines = owner->services().routines;
  if (!routines) {
    Log::Error("StartRoutine: the world of '" + owner->gameObject().name() +
               "' has no routines; the routine does not run");
    return {};
  }
  return routines->StartRoutine(owner, std::move(routine));
}

void StopAllRoutines(const Component* owner) {
  if (!owner) {
    // Refused as the runner refuses it: it would read as "every unowned routine".
    Log::Warning("StopAll: no owner given; nothing is stopped");
    return;
  }
  if (Routines* routines = owner->services().routines) routines->StopAll(owner);
}

}  // namespace engine
