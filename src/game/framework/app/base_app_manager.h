#pragma once
// The root manager of an app. When it is created (Awake) it sizes the tween
// facility for an app's needs and asks for 60 frames a second.
#include "game/framework/core/base_manager.h"

namespace zu::tarn::framework::app {

class BaseAppManager : public core::BaseManager {
 public:
  static constexpr int kTweenCapacity = 1000;
  static constexpr int kSequenceCapacity = 1000;
  static constexpr int kTargetFrameRate = 60;

 protected:
  void Awake() override;
};

}  // namespace zu::tarn::framework::app
