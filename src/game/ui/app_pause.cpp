/*
 * Stops and restarts scaled time through one component per world, with paused_ recording that this
 * pause set it to 0.
 */
#include "game/ui/app_pause.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

AppPause& AppPause::Ensure(engine::World& world) {
  if (AppPause* pause = world.FindFirstObjectOfType<AppPause>(true)) return *pause;
  engine::GameObject& object = world.CreateObject(kObjectName);
  object.MarkPersistent();
  return object.AddComponent<AppPause>();
}

void AppPause::AppShown(bool shown) {
  if (shown) return Resume();
  paused_ = true;
  services().time->timeScale = 0;
}

void AppPause::Resume() {
  // Otherwise a shown callback with no pause before it would restart time held at 0 elsewhere.
  if (!paused_) return;
  paused_ = false;
  services().time->timeScale = 1;
}
