#pragma once
// Showing and hiding scene objects held by weak handles: an object that is
// gone (or an index past the list) is left alone.
#include <concepts>
#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace zu::tarn::framework::extensions {

inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// The object a component sits on.
template <class T>
requires std::derived_from<T, engine::Component>
void SetShown(const engine::Handle<T>& component, bool shown) {
  if (T* c = component.get()) c->gameObject().SetActive(shown);
}

inline void SetShownAt(const std::vector<engine::Handle<engine::GameObject>>& list, int index, bool shown) {
  if (index >= 0 && static_cast<std::size_t>(index) < list.size())
    SetShown(list[static_cast<std::size_t>(index)], shown);
}

}  // namespace zu::tarn::framework::extensions
