#pragma once
// A push button: raises onClick when a finger goes down and comes up over it
// (see Clickable for when it may click).
#include "engine/core/event.h"
#include "engine/ui/clickable.h"

namespace engine {

class Button : public Clickable {
 public:
  Event<> onClick;

 protected:
  void OnClick() override { onClick.Invoke(); }
};

}  // namespace engine
