#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

const Services& Component::services() const { return owner_->world().services(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value || destroyed_) return;
  enabled_ = value;
  if (!owner_ || !owner_->activeInHierarchy()) return;
  World& w = owner_->world();
  if (value) {
    w.Awaken(this);
    // Awake may have switched this or its object off again: enable only what
    // is still on, as adding a component and activating an object do.
    if (!enabled_ || !owner_->activeInHierarchy()) return;
    w.Enable(this);
    w.QueueStart(this);
  } else {
    w.Disable(this);
  }
}

}  // namespace engine
