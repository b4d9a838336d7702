#include "game/launch/tarn_attauth_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/routine/waits.h"
#include "engine/runtime/runtime.h"

namespace zu::tarn::game {
namespace {

constexpr std::string_view kSeparator = "- - - - - - - - - - - - - - -";

void Info(std::string_view method, std::string_view message) {
  engine::Log::Info(TARN_ATTAuth_Manager::LogLine(method, message));
}

engine::SocialSdk& Social() { return engine::Runtime::Current().social(); }

}  // namespace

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
  engine::Runtime::Current().analytics().Initialize();
  Info("Start", "The platform is not iOS; calling the social SDK set-up");
  SetupSocialSdk();
  engine::StartRoutine(this, LoadGameScene());
}

void TARN_ATTAuth_Manager::SetupSocialSdk() {
  if (Social().IsInitialized()) {
    Info("SetupSocialSdk", "The social SDK is already initialised");
    Info("SetupSocialSdk", "Calling app activation");
    ActivateApp();
    return;
  }
  Info("SetupSocialSdk", "The social SDK is not initialised yet");
  Info("SetupSocialSdk", "Calling the social SDK's initialisation");
  Social().Initialize(&TARN_ATTAuth_Manager::InitCallback, &TARN_ATTAuth_Manager::OnHideApp);
}

void TARN_ATTAuth_Manager::InitCallback() {
  if (!Social().IsInitialized()) {
    Info("InitCallback", "The social SDK is not initialised");
    engine::Log::Error(LogLine("InitCallback", "Failed to initialise the social SDK"));
    return;
  }
  Info("InitCallback", "The social SDK is initialised");
  Info("InitCallback", "Calling app activation");
  ActivateApp();
}

void TARN_ATTAuth_Manager::ActivateApp() {
  Info("ActivateApp", "Calling the social SDK's app activation");
  Social().ActivateApp();
}

// The SDK covers the app with its own interface: the game stands still
// beneath it.
void TARN_ATTAuth_Manager::OnHideApp(bool isGameShown) {
  engine::Runtime::Current().time().timeScale = isGameShown ? 1.f : 0.f;
}

engine::Routine TARN_ATTAuth_Manager::LoadGameScene() {
  engine::Runtime::Current().scenes().LoadScene(kGameScene);
  co_await engine::WaitNextFrame();
}

}  // namespace zu::tarn::game
