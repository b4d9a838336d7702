#include "engine/routine/routine.h"

#include "engine/core/log.h"
#include "engine/routine/routine_task.h"

namespace engine {
namespace detail {

Routine RoutinePromise::get_return_object() noexcept {
  return Routine(co::coroutine_handle<RoutinePromise>::from_promise(*this));
}

void RoutinePromise::unhandled_exception() noexcept {
  Log::Error("A routine ended with an exception; it stops, and so do the routines awaiting it");
  if (task) task->RequestStop();
}

}  // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

namespace detail {

bool ChildAwaiter::await_ready() const noexcept { return !child->handle_ || child->handle_.done(); }

bool ChildAwaiter::await_suspend(co::coroutine_handle<RoutinePromise> parent) noexcept {
  Task* task = parent.promise().task;
  // Stopped from inside its own step: go no further than this await.
  if (!task || task->stopRequested) return true;
  auto handle = child->handle_;  // not const: an older library resumes only non-const handles
  handle.promise().task = task;
  handle.promise().parent = parent;
  task->leaf = handle;
  handle.resume();
  if (handle.done() && !task->stopRequested) {
    // Finished without waiting: the parent simply carries on.
    task->leaf = parent;
    return false;
  }
  return true;
}

}  // namespace detail

}  // namespace engine
