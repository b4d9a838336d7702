/*
 * Runs the launch sequence: analytics first, then the social SDK, then a routine that loads the
 * game scene. The routine starts whatever the SDK's outcome, so a failed set-up does not hold back
 * the game. The SDK's callbacks lead either to app activation or to pausing and resuming play.
 */
#include "game/launch/tarn_attauth_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/routine/routines.h"
#include "engine/routine/waits.h"
#include "engine/services/analytics.h"
#include "engine/services/social_sdk.h"
#include "game/ui/app_pause.h"

namespace zu::tarn::game {
namespace {

constexpr std::string_view kSeparator = "- - - - - - - - - - - - - - -";

void Info(std::string_view method, std::string_view message) {
  engine::Log::Info(TARN_ATTAuth_Manager::LogLine(method, message));
}

}  // namespace

// For method "Start" and message "Hi" the text is the separator, a line break, then the class name
// in brackets followed by "[Method: Start] | Hi".
std::string TARN_ATTAuth_Manager::LogLine(std::string_view method, std::string_view message) {
  std::string line(kSeparator);
  line += "\n[Class: ";
  line += kClassName;
  line += "] [Method: ";
  line += method;
  line += "] | ";
  line += message;
  return line;
}

void TARN_ATTAuth_Manager::Start() {
  const engine::Services& lent = services();
  lent.analytics->Initialize();
  Info("Start", "The platform is not iOS; calling the social SDK set-up");
  SetupSocialSdk(*lent.social, *lent.time, &AppPause::Ensure(gameObject().world()));
  engine::StartRoutine(this, LoadGameScene(*lent.scenes));
}

void TARN_ATTAuth_Manager::SetupSocialSdk(engine::SocialSdk& social, engine::Time& time,
                                          engine::Handle<AppPause> pause) {
  // An SDK that is already up is only activated; Initialize is not called a second time.
  if (social.IsInitialized()) {
    Info("SetupSocialSdk", "The social SDK is already initialised");
    Info("SetupSocialSdk", "Calling app activation");
    ActivateApp(social);
    return;
  }
  Info("SetupSocialSdk", "The social SDK is not initialised yet");
  Info("SetupSocialSdk", "Calling the social SDK's initialisation");
  // The callbacks hold no pointer to this component, so they do not depend on its lifetime. They
  // do keep references to social and time, which must outlive them; pause is a handle copied by
  // value and may go empty.
  social.Initialize([&social] { InitCallback(social); },
                    [&time, pause](bool isGameShown) { OnHideApp(time, pause, isGameShown); });
}

// The callback receives no result, so it asks the SDK itself. On failure it logs an error and
// skips activation.
void TARN_ATTAuth_Manager::InitCallback(engine::SocialSdk& social) {
  if (!social.IsInitialized()) {
    Info("InitCallback", "The social SDK is not initialised");
    engine::Log::Error(LogLine("InitCallback", "Failed to initialise the social SDK"));
    return;
  }
  Info("InitCallback", "The social SDK is initialised");
  Info("InitCallback", "Calling app activation");
  ActivateApp(social);
}

void TARN_ATTAuth_Manager::ActivateApp(engine::SocialSdk& social) {
  Info("ActivateApp", "Calling the social SDK's app activation");
  social.ActivateApp();
}

// The SDK covers the app with its own interface: the game stands still
// beneath it, and the pause veil says so.
void TARN_ATTAuth_Manager::OnHideApp(engine::Time& time, const engine::Handle<AppPause>& pause, bool isGameShown) {
  if (AppPause* p = pause.get()) return p->AppShown(isGameShown);
  // Used only when the AppPause is gone: hidden sets the scale to 0, shown sets it to 1, not to an
  // earlier value.
  time.timeScale = isGameShown ? 1.f : 0.f;
}

engine::Routine TARN_ATTAuth_Manager::LoadGameScene(engine::SceneManager& scenes) {
  scenes.LoadScene(kGameScene);
  // This co_await is what makes the function a coroutine able to return a Routine.
  co_await engine::WaitNextFrame();
}

}  // namespace zu::tarn::game
