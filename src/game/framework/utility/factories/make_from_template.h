#pragma once
// How every factory makes an object: build the template at the origin with no
// rotation (under the parent, if given), at scale 1, inactive, and take its
// component of type T. Whoever takes the object activates it. A template whose
// root has no T makes nothing: the object is destroyed and nullptr returned.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/framework/core/type_short_name.h"

namespace zu::tarn::framework::utility::factories {

template <class T>
T* MakeFromTemplate(engine::World& world, const engine::Prefab& prefab, engine::GameObject* parent) {
  if (!prefab) {
    engine::Log::Error("The template of " + core::TypeShortName(typeid(T)) + " is not set");
    return nullptr;
  }
  engine::GameObject& object = world.Instantiate(prefab, parent, engine::Vec3{});
  object.SetEulerAngles(engine::Vec3{});
  object.SetLocalScale(engine::Vec3::One());
  object.SetActive(false);
  T* item = object.GetComponent<T>();
  if (!item) {
    engine::Log::Error("The template of " + core::TypeShortName(typeid(T)) + " has no such component on its root");
    world.Destroy(&object);
  }
  return item;
}

}  // namespace zu::tarn::framework::utility::factories
