#include "engine/touch/finger_select.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/touch/selectable.h"
#include "engine/touch/touch_input.h"

namespace engine {

void FingerSelect::Bind(TouchInput* input) {
  if (TouchInput* old = input_.get()) old->onFingerSelect.Remove(subscription_);
  input_.Reset(input);
  subscription_ = 0;
  if (!input) return;
  // Guarded by a handle: the event may outlive this component.
  subscription_ = input->onFingerSelect.Add([self = Handle<FingerSelect>(this)](const Finger& f) {
    // Without a camera the finger has no world point to select at.
    if (FingerSelect* s = self.get(); s && s->isActiveAndEnabled() && Camera::main(s->gameObject().world()))
      s->SelectAt(f.world);
  });
}

void FingerSelect::Start() {
  if (!input_) Bind(gameObject().world().FindFirstObjectOfType<TouchInput>(true));
}

bool FingerSelect::IsSelected(const GameObject& object) const {
  return std::any_of(selection_.begin(), selection_.end(),
                     [&](const Handle<GameObject>& h) { return h.get() == &object; });
}

GameObject* FingerSelect::SelectAt(Vec2 world) {
  // Colliders of objects that cannot be selected neither count nor hide what lies below.
  for (Collider2D* c : Physics2D::OverlapPointAll(gameObject().world(), world)) {
    GameObject& object = c->gameObject();
    const Selectable* marker = object.GetComponent<Selectable>();
    if (!marker || !marker->isActiveAndEnabled()) continue;
    if (!IsSelected(object)) selection_.emplace_back(&object);
    return &object;
  }
  return nullptr;
}

}  // namespace engine
