/*
 * Waking secures the world's event system; enabling and disabling join and leave the live
 * registry.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_event_system.h"

namespace engine {

void Canvas::Awake() { UIEventSystem::Ensure(gameObject().world()); }

void Canvas::OnEnable() { live_.Join(*this); }

void Canvas::OnDisable() { live_.Leave(); }

}  // namespace engine
