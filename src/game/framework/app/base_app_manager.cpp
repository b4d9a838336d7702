/*
 * Applies app-wide tween and frame-rate settings through the shared services; a subclass
 * overriding Awake must call this one.
 */
#include "game/framework/app/base_app_manager.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace zu::tarn::framework::app {

void BaseAppManager::Awake() {
  const engine::Services& runtime = services();
  runtime.tweens->SetCapacity(kTweenCapacity, kSequenceCapacity);
  runtime.time->targetFrameRate = kTargetFrameRate;
}

}  // namespace zu::tarn::framework::app
