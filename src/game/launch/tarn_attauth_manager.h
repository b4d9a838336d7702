#pragma once
// The launch scene's one component: starts the analytics service and the
// social SDK, tells the SDK that the app was activated, and opens the game
// scene at once, without waiting for the SDK.
//
// The SDK's callbacks outlive the launch scene (they fire while the game
// scene runs), so they are static and touch nothing of this component: they
// reach the SDK and the clocks through the running runtime.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace zu::tarn::game {

class TARN_ATTAuth_Manager : public engine::Component {
 public:
  static constexpr const char* kClassName = "TARN_ATTAuth_Manager";
  static constexpr int kGameScene = 1;

  // "- - - ... -" (fifteen hyphens), a line break, then
  // "[Class: TARN_ATTAuth_Manager] [Method: <method>] | <message>".
  static std::string LogLine(std::string_view method, std::string_view message);

 protected:
  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  static void SetupSocialSdk();
  static void InitCallback();
  static void ActivateApp();
  static void OnHideApp(bool isGameShown);
  static engine::Routine LoadGameScene();
};

}  // namespace zu::tarn::game
