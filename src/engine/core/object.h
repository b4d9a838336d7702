#pragma once
// Base of everything that lives in the world (objects and components), and the
// weak handle through which any reference that may outlive its target is held.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t instanceId() const { return instanceId_; }

 private:
  std::uint64_t instanceId_;
};

// A weak reference to a world object or component. It reads empty (nullptr)
// once its target has been destroyed, so a delayed call, a tween or a neighbour
// link can test "does it still exist" instead of touching freed memory.
// A handle never keeps its target alive.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { Reset(target); }

  template <class U>
  Handle(const Handle<U>& other) : weak_(other.weak_), raw_(other.get()) {}

  void Reset(T* target = nullptr) {
    raw_ = target;
    if (target)
      weak_ = static_cast<const Object*>(target)->weak_from_this();
    else
      weak_.reset();
  }

  T* get() const { return weak_.expired() ? nullptr : raw_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  template <class U>
  friend class Handle;
  std::weak_ptr<const Object> weak_;
  T* raw_ = nullptr;
};

}  // namespace engine
