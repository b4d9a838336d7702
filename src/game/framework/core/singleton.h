#pragma once
// Base of a component of which one instance serves the whole app.
// Instance(world) finds the one active T of the world's loaded scenes, or makes
// an object "(singleton) <full name>" for it there, and keeps it across scene
// loads. The caller names the world (a component its own); an instance kept
// from another world does not serve this one. T names itself:
// `static constexpr const char* kFullName` (namespace-qualified).
//
// Once an instance's object has been destroyed (the app is quitting)
// Instance() answers nullptr for good in that world's runtime, so a late
// caller cannot bring a new one to life; a process that runs the app again in
// a new runtime (a bot's next game) starts afresh. A derived class that overrides OnDestroy
// calls Singleton<T>::OnDestroy; one that updates each frame says so in
// WantsUpdate.
#include <concepts>
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace zu::tarn::framework::core {

template <class T>
concept HasFullName = requires {
  { T::kFullName } -> std::convertible_to<const char*>;
};

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance(engine::World& world);
  virtual void Initialize() {}

 protected:
  void OnDestroy() override {
    applicationIsQuitting = true;
    _quitRuntime = this->services().serial;
  }
  bool WantsUpdate() const override { return false; }

 private:
  static bool QuittingIn(const engine::World& world) {
    return applicationIsQuitting && _quitRuntime == world.services().serial;
  }

  static inline engine::Handle<T> _instance;
  // Recursive: making the instance runs its Awake, which may ask for the
  // instance again.
  static inline std::recursive_mutex _lock;
  static inline bool applicationIsQuitting = false;
  static inline std::uint64_t _quitRuntime = 0;
};

template <class T>
T* Singleton<T>::Instance(engine::World& world) {
  static_assert(HasFullName<T>, "a Singleton<T> declares static constexpr const char* kFullName");
  const std::string fullName = T::kFullName;
  if (QuittingIn(world)) {
    engine::Log::Warning("[Singleton] Instance '" + fullName +
                         "' already destroyed on application quit. Won't create again - returning null.");
    return nullptr;
  }
  const std::lock_guard guard(_lock);
  if (_instance && &_instance->gameObject().world() != &world) _instance = {};
  if (!_instance) {
    _instance = world.FindFirstObjectOfType<T>();
    // With two or more the first one serves, and none is made persistent.
    if (world.FindObjectsOfType<T>().size() >= 2) {
      engine::Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
          "scene might fix it.");
    } else if (!_instance) {
      engine::GameObject& object = world.CreateObject("(singleton) " + fullName);
      _instance = &object.AddComponent<T>();
      object.MarkPersistent();
      engine::Log::Info("[Singleton] An instance of " + fullName + " is needed in the scene, so '" + object.name() +
                        "' was created to survive scene changes.");
    } else {
      engine::Log::Info("[Singleton] Using instance already created: " + _instance->gameObject().name());
      _instance->gameObject().MarkPersistent();
    }
  }
  return _instance.get();
}

}  // namespace zu::tarn::framework::core
