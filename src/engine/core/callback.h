#pragma once
// A callable kept for later: owned, moved, never copied. A capture of up to
// three pointers lives inside the callback, a larger one on the heap. Each
// kind of callable costs one small caller, and a second function only where
// moving or ending the capture is more than copying its bytes (a capture of a
// string, a vector, another callback); nothing is typed at run time. For a
// callable used only during the call, FunctionRef borrows instead.
//
// Calling an empty callback is a caller's fault the game refuses: one error
// line, and a value-initialised result (nothing for void). A result given by
// reference has no safe stand-in, so that call ends the program after the line.
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

namespace callback_detail {
// Out of line so no call site carries the message or the logger.
void ReportEmptyCall();
[[noreturn]] void EndOnEmptyCall();
}  // namespace callback_detail

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  static constexpr std::size_t kInlineBytes = 3 * sizeof(void*);

  Callback() noexcept {}                // NOLINT(modernize-use-equals-default): a const empty one needs it
  Callback(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor): "no callback"

  template <class F, class D = std::decay_t<F>>
  requires(!std::is_same_v<D, Callback> && std::is_invocable_r_v<R, D&, Args...>) Callback(F&& callable)
  // NOLINT(google-explicit-constructor): stands where a lambda is passed
  {
    if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
      if (callable == nullptr) return;
    }
    if constexpr (kInline<D>) {
      ::new (static_cast<void*>(storage_)) D(std::forward<F>(callable));
    } else {
      D* const held = new D(std::forward<F>(callable));
      std::memcpy(storage_, &held, sizeof held);
    }
    ops_ = &kOps<D>;
  }

  Callback(Callback&& other) noexcept { TakeFrom(other); }
  Callback& operator=(Callback&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  Callback& operator=(std::nullptr_t) noexcept {
    Reset();
    return *this;
  }
  Callback(const Callback&) = delete;
  Callback& operator=(const Callback&) = delete;
  ~Callback() { Reset(); }

  explicit operator bool() const noexcept { return ops_ != nullptr; }

  R operator()(Args... args) const {
    if (ops_ == nullptr) return EmptyCall();
    return ops_->call(storage_, std::forward<Args>(args)...);
  }

 private:
  // `manage` moves the capture from `from` to `to` and ends it in `from`, or
  // only ends it when `to` is null; absent where both are plain byte copies.
  struct Ops {
    R (*call)(void* storage, Args&&... args);
    void (*manage)(void* from, void* to) noexcept;
  };

  template <class D>
  static constexpr bool kInline = sizeof(D) <= kInlineBytes &&
                                  alignof(D) <= alignof(void*) && std::is_nothrow_move_constructible_v<D>;

  template <class D>
  static D& Held(void* storage) noexcept {
    if constexpr (kInline<D>) {
      return *std::launder(static_cast<D*>(storage));
    } else {
      D* held;
      std::memcpy(&held, storage, sizeof held);
      return *held;
    }
  }

  template <class D>
  static R Call(void* storage, Args&&... args) {
    return static_cast<R>(Held<D>(storage)(std::forward<Args>(args)...));
  }

  template <class D>
  static void Manage(void* from, void* to) noexcept {
    if constexpr (kInline<D>) {
      D& held = Held<D>(from);
      if (to != nullptr) ::new (to) D(std::move(held));
      held.~D();
    } else if (to != nullptr) {
      std::memcpy(to, from, sizeof(D*));
    } else {
      delete &Held<D>(from);
    }
  }

  template <class D>
  static constexpr bool kPlainBytes = kInline<D>&& std::is_trivially_copyable_v<D>;

  template <class D>
  static constexpr Ops kOps{&Call<D>, kPlainBytes<D> ? nullptr : &Manage<D>};

  static R EmptyCall() {
    callback_detail::ReportEmptyCall();
    if constexpr (std::is_reference_v<R>) {
      callback_detail::EndOnEmptyCall();
    } else if constexpr (!std::is_void_v<R>) {
      return R{};
    }
  }

  void TakeFrom(Callback& other) noexcept {
    ops_ = other.ops_;
    if (ops_ == nullptr) return;
    if (ops_->manage == nullptr) {
      std::memcpy(storage_, other.storage_, kInlineBytes);
    } else {
      ops_->manage(other.storage_, storage_);
    }
    other.ops_ = nullptr;
  }

  // Empty before the capture ends, so whatever its end sets off sees no callback.
  void Reset() noexcept {
    const Ops* const ops = ops_;
    ops_ = nullptr;
    if (ops != nullptr && ops->manage != nullptr) ops->manage(storage_, nullptr);
  }

  // Zeroed, so a move that copies all of it never reads bytes left unset.
  alignas(void*) mutable unsigned char storage_[kInlineBytes] = {};
  const Ops* ops_ = nullptr;
};

}  // namespace engine
