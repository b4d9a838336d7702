#include "game/ui/pause_veil.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/framework/extensions/shown.h"
#include "game/ui/app_pause.h"
#include "game/ui/bind_click.h"
#include "game/ui/interface_parts.h"

namespace {

constexpr float kCardHeight = 300;

bool ActiveSelf(const engine::Handle<engine::GameObject>& object) {
  const engine::GameObject* o = object.get();
  return o && o->activeSelf();
}

}  // namespace

bool PauseVeil::shown() const { return ActiveSelf(veil); }

void PauseVeil::Update() {
  const AppPause* app = pause.get();
  const bool paused = app && app->paused();
  if (paused != shown()) zu::tarn::framework::extensions::SetShown(veil, paused);
}

void PauseVeil::Resume() {
  if (AppPause* app = pause.get()) app->Resume();
  if (ActiveSelf(settingsPanel)) services().time->timeScale = 0;
  zu::tarn::framework::extensions::SetShown(veil, false);
}

PauseVeil& BuildPauseVeil(engine::GameObject& canvas) {
  const interface_parts::Dialog dialog =
      interface_parts::MakeDialog(canvas, "PauseVeil", "Paused", "Tap to play", kCardHeight);
  // The card takes no touch of its own: a press on it resumes too.
  if (auto* card = dialog.card->GetComponent<engine::Image>()) card->blocksTouches = false;
  auto& button = dialog.panel->AddComponent<engine::Button>();
  button.pressedColor = button.normalColor;  // the dim stays as it is under the finger
  // The watcher stays awake while the veil is hidden.
  auto& watcher = canvas.AddComponent<PauseVeil>();
  watcher.veil = dialog.panel;
  watcher.pause = &AppPause::Ensure(canvas.world());
  BindClick(engine::Handle<engine::Button>(&button), &watcher, &PauseVeil::Resume);
  return watcher;
}
