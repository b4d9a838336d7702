#pragma once
// Base of a component of which one instance serves the whole app. Instance()
// finds it in the world, or makes an object for it, and keeps it across scene
// loads. T names itself for that object: `static constexpr const char*
// kFullName` (its namespace-qualified name).
//
// Once an instance's object is destroyed (the app is shutting down, as a rule)
// Instance() gives nullptr, so late callers cannot bring a new one to life.
// A derived class that overrides OnDestroy calls Singleton<T>::OnDestroy.
#include <concepts>
#include <mutex>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/runtime/runtime.h"

namespace zu::tarn::framework::core {

template <class T>
concept HasFullName = requires {
  { T::kFullName } -> std::convertible_to<const char*>;
};

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance();
  virtual void Initialize() {}

 protected:
  void OnDestroy() override { applicationIsQuitting = true; }

 private:
  static inline engine::Handle<T> _instance;
  // Recursive: making the instance runs its Awake, which may ask for the
  // instance again.
  static inline std::recursive_mutex _lock;
  static inline bool applicationIsQuitting = false;
};

template <class T>
T* Singleton<T>::Instance() {
  static_assert(HasFullName<T>, "a Singleton<T> declares static constexpr const char* kFullName");
  if (applicationIsQuitting) return nullptr;
  const std::lock_guard guard(_lock);
  if (!_instance) {
    engine::World& world = engine::Runtime::Current().world();
    const auto found = world.FindObjectsOfType<T>();
    if (!found.empty()) _instance = found.front();
    // With two or more the first one serves, and none is made persistent.
    if (found.size() <= 1) {
      if (found.empty()) {
        engine::GameObject& object = world.CreateObject(std::string("Singleton ") + T::kFullName);
        T& created = object.AddComponent<T>();
        _instance = &created;
        object.MarkPersistent();
      } else {
        found.front()->gameObject().MarkPersistent();
      }
    }
  }
  return _instance.get();
}

}  // namespace zu::tarn::framework::core
