#include "game/framework/app/base_app_manager.h"

#include "engine/runtime/runtime.h"

namespace zu::tarn::framework::app {

void BaseAppManager::Awake() {
  engine::Runtime& runtime = engine::Runtime::Current();
  runtime.tweens().SetCapacity(kTweenCapacity, kSequenceCapacity);
  runtime.time().targetFrameRate = kTargetFrameRate;
}

}  // namespace zu::tarn::framework::app
