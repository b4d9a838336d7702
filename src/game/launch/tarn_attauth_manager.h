#pragma once
// The launch scene's one component: starts the analytics service and the
// social SDK, tells the SDK that the app was activated, and opens the game
// scene at once, without waiting for the SDK.
//
// The SDK's callbacks outlive the launch scene (they fire while the game
// scene runs), so they are static and touch nothing of this component: they
// hold the SDK, the clock this component's world lent it and the world's
// persistent AppPause, which belong to the same runtime as the SDK that calls
// them.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

class AppPause;

namespace engine {
class SceneManager;
class SocialSdk;
struct Time;
}  // namespace engine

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
  static void SetupSocialSdk(engine::SocialSdk& social, engine::Time& time, engine::Handle<AppPause> pause);
  static void InitCallback(engine::SocialSdk& social);
  static void ActivateApp(engine::SocialSdk& social);
  static void OnHideApp(engine::Time& time, const engine::Handle<AppPause>& pause, bool isGameShown);
  static engine::Routine LoadGameScene(engine::SceneManager& scenes);
};

}  // namespace zu::tarn::game
