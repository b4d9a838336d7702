#pragma once
// The root of an interface tree. Its object spans the reference area; every
// active object below it is an element. Canvases draw after the world, in
// ascending sort order (then in creation order), each above the ones before.
// An object below a nested Canvas belongs to that canvas only.
// `scaling` says how its area meets a screen of another shape than the
// reference (see ui_layout.h).
#include "engine/core/component.h"
#include "engine/core/live_registry.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class Canvas : public Component {
 public:
  int sortOrder = 0;
  CanvasScaling scaling = CanvasScaling::Fit;

 protected:
  void Awake() override;  // makes sure an interface event system exists
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  LiveEntry<Canvas> live_;
};

}  // namespace engine
