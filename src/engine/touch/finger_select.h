#pragma once
// Select-by-finger: when a board finger goes down, the Selectable object under
// it (found by its enabled Collider2D, the world point through the main
// camera) joins the selection list, before the finger-down report. It stays
// there until DeselectAll(). A finger on nothing selectable changes nothing.
//
// Bind it to the scene's TouchInput with Bind(); unbound at Start, it binds to
// the first TouchInput of the world.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/touch/finger.h"

namespace engine {

class TouchInput;

class FingerSelect : public Component {
 public:
  void Bind(TouchInput* input);  // nullptr unbinds
  TouchInput* input() const { return input_.get(); }

  // In the order selected; a destroyed object's entry reads empty.
  const std::vector<Handle<GameObject>>& selection() const { return selection_; }
  bool IsSelected(const GameObject& object) const;
  void DeselectAll() { selection_.clear(); }
  // What a finger-down does at a world point. Returns the object selected
  // (or already selected) there, nullptr for none. When several selectable
  // colliders overlap, the most recently created one is taken.
  GameObject* SelectAt(Vec2 world);

 protected:
  void Start() override;
  void OnDestroy() override { Bind(nullptr); }
  bool WantsUpdate() const override { return false; }

 private:
  Handle<TouchInput> input_;
  Event<const Finger&>::Id subscription_ = 0;
  std::vector<Handle<GameObject>> selection_;
};

}  // namespace engine
