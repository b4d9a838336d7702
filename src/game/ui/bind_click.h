#pragma once
// Binds a button's click to a component's action (a member function or a
// callable taking the component). The button may outlive the component: a
// click after the component is gone does nothing.
#include <functional>

#include "engine/core/component.h"
#include "engine/ui/button.h"

template <class T, class F>
void BindClick(const engine::Handle<engine::Button>& button, T* owner, F action) {
  if (engine::Button* b = button.get())
    b->onClick.Add([self = engine::Handle<T>(owner), action] {
      if (T* o = self.get()) std::invoke(action, *o);
    });
}
