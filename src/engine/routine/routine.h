#pragma once
// engine::Routine: the return type of a resumable routine, a C++ coroutine that
// the frame loop drives. A routine body may `co_await` the waits of
// engine/routine/waits.h and other routines (which then run as its child), and
// may `co_return` at any point.
//
//   engine::Routine Grow(engine::Handle<engine::GameObject> target) {
//     for (int i = 1; i <= 10 && target; ++i) {
//       target->SetLocalScale(engine::Vec3::One() * (1 + 0.1f * i));
//       co_await engine::WaitSeconds(0.05f);
//     }
//   }
//   engine::StartRoutine(this, Grow(&gameObject()));
//
// A Routine does nothing until it is started (engine::StartRoutine) or awaited
// by a running routine; both run it at once, synchronously, up to its first
// wait. An unstarted Routine that goes out of scope frees its frame.
//
// Lifetime: the frame keeps the function's parameters (by value), so pass
// values and engine::Handle, not references. Lambda captures live in the lambda,
// not in the frame: a lambda coroutine must not capture anything.
#include <type_traits>
#include <utility>

#include "engine/routine/coroutine.h"

namespace engine {

class Wait;
class Routine;

namespace detail {

struct Task;
struct ChildAwaiter;

struct RoutinePromise {
  Task* task = nullptr;                         // the started routine this frame runs in
  co::coroutine_handle<RoutinePromise> parent;  // the routine awaiting this one, if any

  Routine get_return_object() noexcept;
  co::suspend_always initial_suspend() noexcept { return {}; }
  // The runner (or the awaiting parent) notices the end and carries on.
  co::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  // Logged; the routine and every routine awaiting it stop.
  void unhandled_exception() noexcept;

  // Only the engine's waits and other routines can be awaited: anything else
  // would suspend the routine with nothing to resume it.
  template <class A>
  decltype(auto) await_transform(A&& awaitable) noexcept {
    using T = std::remove_cvref_t<A>;
    static_assert(std::is_same_v<T, Wait> || std::is_same_v<T, Routine>,
                  "a routine can await only engine waits and other engine::Routine values");
    if constexpr (std::is_same_v<T, Routine>)
      return ChildAwaiter{&awaitable};
    else
      return static_cast<const Wait&>(awaitable);
  }
};

// Awaiting a routine runs it as a child: at once up to its first wait, and the
// parent resumes in the same step in which the child finishes. The child (a
// temporary or a local of the parent) lives in the parent's frame meanwhile.
struct ChildAwaiter {
  Routine* child;
  bool await_ready() const noexcept;
  bool await_suspend(co::coroutine_handle<RoutinePromise> parent) noexcept;
  void await_resume() const noexcept {}
};

}  // namespace detail

class [[nodiscard]] Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // False once handed to the runner (or moved from).
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  friend struct detail::RoutinePromise;
  friend struct detail::ChildAwaiter;
  friend class Routines;
  explicit Routine(co::coroutine_handle<detail::RoutinePromise> h) : handle_(h) {}
  co::coroutine_handle<detail::RoutinePromise> Release() { return std::exchange(handle_, {}); }

  co::coroutine_handle<detail::RoutinePromise> handle_;
};

}  // namespace engine
