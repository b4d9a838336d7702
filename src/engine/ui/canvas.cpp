#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/render/live_registry.h"
#include "engine/ui/ui_event_system.h"

namespace engine {

Canvas::Canvas() : creation_(LiveRegistry<Canvas>::NextCreation()) {}

Canvas::~Canvas() { Canvas::OnDisable(); }

void Canvas::Awake() { UIEventSystem::Ensure(gameObject().world()); }

void Canvas::OnEnable() {
  registeredIn_ = &gameObject().world();
  LiveRegistry<Canvas>::Add(registeredIn_, this, creation_);
}

void Canvas::OnDisable() {
  if (!registeredIn_) return;
  LiveRegistry<Canvas>::Remove(registeredIn_, this, creation_);
  registeredIn_ = nullptr;
}

}  // namespace engine
