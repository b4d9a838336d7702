#pragma once
// Marks an object that a finger can select. It is selected only through an
// enabled Collider2D on the same object (see FingerSelect).
#include "engine/core/component.h"

namespace engine {

class Selectable : public Component {
 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
