#pragma once
// Get a component, adding it when the object has none; remove one if present.
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace zu::tarn::framework::utility {

struct GetOrAddComponentUtility {
  template <class T>
  static T& GetOrAddComponent(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
  }

  // Destroyed at the end of the frame, like every world destruction.
  template <class T>
  static void RemoveComponent(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) object.world().Destroy(existing);
  }
};

}  // namespace zu::tarn::framework::utility
