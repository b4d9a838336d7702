/*
 * Keeps four on/off features in step across the stored preference, the thing it controls and the
 * pair of button faces. Start restores the stored values and binds the buttons; each press writes
 * its key and then goes through the same Apply method as the restore. A stored 1 means off.
 * Opening and closing the panel also stop and restart scaled time, and Update holds it stopped
 * while the panel is open. Restart and Home first ask whether the board is quiet.
 */
#include "game/ui/toggle_settings.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/prefs/preferences.h"
#include "engine/services/app_info.h"
#include "engine/services/haptics.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/tarn_google_ads_controller.h"
#include "game/board/grid_manager.h"
#include "game/framework/extensions/shown.h"
#include "game/state/game_model.h"
#include "game/ui/bind_click.h"
#include "game/ui/home_screen_manager.h"
#include "game/ui/press_answer.h"
#include "game/ui/sound_manager.h"

namespace {

using zu::tarn::framework::extensions::SetShown;

constexpr engine::Color kOpaqueWhite{1, 1, 1, 1};
constexpr engine::Color kTransparentWhite{1, 1, 1, 0};

void Mute(const engine::Handle<engine::AudioSource>& source, bool muted) {
  if (engine::AudioSource* s = source.get()) s->SetMute(muted);
}

// One switch shows exactly one face: Close... while the feature is off.
void ShowFaces(const engine::Handle<engine::Button>& closeFace, const engine::Handle<engine::Button>& openFace,
               bool featureOff) {
  SetShown(closeFace, featureOff);
  SetShown(openFace, !featureOff);
}

}  // namespace

void ToggleSettings::Start() {
  SettingsControl();
  HapticControl();
  if (engine::Text* version = versionNumber.get()) version->text = "V." + engine::AppInfo::Version(services());
  BindClick(SettingsButton, this, &ToggleSettings::OpenSettings);
  BindClick(HomeSettingsButton, this, &ToggleSettings::OpenSettings);
  BindClick(RestartButton, this, &ToggleSettings::RestartFromSettings);
  BindClick(HomeButton, this, &ToggleSettings::HomeFromSettings);
  BindClick(CloseSettingsButton, this, &ToggleSettings::CloseSettings);
  BindClick(OpenSoundButton, this, &ToggleSettings::OpenSound);
  BindClick(CloseSoundButton, this, &ToggleSettings::CloseSound);
  BindClick(OpenHapticButton, this, &ToggleSettings::OpenHaptic);
  BindClick(CloseHapticButton, this, &ToggleSettings::CloseHaptic);
  BindClick(OpenMusicButton, this, &ToggleSettings::OpenMusic);
  BindClick(CloseMusicButton, this, &ToggleSettings::CloseMusic);
  BindClick(OpenJoysticButton, this, &ToggleSettings::OpenJoystick);
  BindClick(CloseJoysticButton, this, &ToggleSettings::CloseJoystick);
}

void ToggleSettings::Update() {
  const engine::Services& runtime = services();
  const engine::GameObject* panel = SettingsPanel.get();
  // Read before Escape is handled, so it tells the panel's state at the start of this frame.
  const bool open = panel && panel->activeSelf();
  if (runtime.input->WasPressed(engine::Key::Escape)) {
    if (open)
      CloseSettings();
    else
      OpenSettings();
    // Falling through after a close would use the old value of open and set the time scale back to
    // 0, leaving the game frozen with no panel shown.
    return;
  }
  // The open panel holds the game still, even when the app comes back from
  // the background and the platform sets the time scale back to 1.
  if (open) runtime.time->timeScale = 0;
}

void ToggleSettings::SettingsControl() {
  ApplySound(services().prefs->GetInt(kSoundKey) != 0);
  ApplyHaptic(services().prefs->GetInt(kHapticKey) != 0);
  ApplyMusic(services().prefs->GetInt(kMusicKey) != 0);
  ApplyJoystick(services().prefs->GetInt(kJoystickKey) != 0);
}

void ToggleSettings::HapticControl() { SetShown(_hapticObj, SupportVibration()); }

bool ToggleSettings::SupportVibration() const {
  // The answer is static, so this const method can fill it in and every instance shares it.
  if (!_supportVibration) _supportVibration = services().haptics->SupportsVibration();
  return *_supportVibration;
}

void ToggleSettings::ApplySound(bool muted) {
  Mute(soundSource, muted);
  Mute(goalSoundSource, muted);
  ShowFaces(CloseSoundButton, OpenSoundButton, muted);
}

void ToggleSettings::ApplyMusic(bool muted) {
  Mute(musicSource, muted);
  ShowFaces(CloseMusicButton, OpenMusicButton, muted);
}

void ToggleSettings::ApplyHaptic(bool off) {
  // The service takes enabled while the key holds off, hence the negation.
  services().haptics->SetEnabled(!off);
  ShowFaces(CloseHapticButton, OpenHapticButton, off);
}

void ToggleSettings::ApplyJoystick(bool transparent) {
  // Only the colour changes: zero alpha hides the graphic while its objects stay active. Any other
  // tint on the images is replaced by plain white.
  for (const auto& part : {JostickIn, JostickOut})
    if (engine::Image* image = part.get()) image->color = transparent ? kTransparentWhite : kOpaqueWhite;
  ShowFaces(CloseJoysticButton, OpenJoysticButton, transparent);
}

// The Open... handlers are bound to the face shown while a feature is on, so pressing one turns
// the feature off: 1 is stored and the source muted. The Close... handlers do the reverse. The
// same holds for all four switches.
void ToggleSettings::OpenSound() {
  services().prefs->SetInt(kSoundKey, 1);
  ApplySound(true);
}

void ToggleSettings::CloseSound() {
  services().prefs->SetInt(kSoundKey, 0);
  ApplySound(false);
}

void ToggleSettings::OpenMusic() {
  services().prefs->SetInt(kMusicKey, 1);
  ApplyMusic(true);
}

void ToggleSettings::CloseMusic() {
  services().prefs->SetInt(kMusicKey, 0);
  ApplyMusic(false);
}

void ToggleSettings::OpenHaptic() {
  services().prefs->SetInt(kHapticKey, 1);
  ApplyHaptic(true);
}

void ToggleSettings::CloseHaptic() {
  services().prefs->SetInt(kHapticKey, 0);
  ApplyHaptic(false);
}

void ToggleSettings::OpenJoystick() {
  services().prefs->SetInt(kJoystickKey, 1);
  ApplyJoystick(true);
}

void ToggleSettings::CloseJoystick() {
  services().prefs->SetInt(kJoystickKey, 0);
  ApplyJoystick(false);
}

void ToggleSettings::OpenSettings() {
  if (SoundManager* sounds = _soundManager.get()) sounds->PlaySound(SoundTypes::PanelOpen);
  zu::tarn::plugins::googleads::RequestInterstitial(gameObject().world());
  // Restart and Home belong to a level; over the home screen there is none.
  const engine::GameObject* home = HomeScreenPanel.get();
  // A missing home panel counts as being in a level, so the row is then shown.
  SetShown(_levelRow, !(home && home->activeSelf()));
  SetShown(SettingsPanel, true);
  SetShown(SettingsButton, false);
  services().time->timeScale = 0;
}

void ToggleSettings::CloseSettings() {
  SetShown(SettingsPanel, false);
  SetShown(SettingsButton, true);
  // Sets the scale to 1, not to what it was before the panel opened.
  services().time->timeScale = 1;
}

// Tests from the broadest reason to the narrowest and returns the first that holds, so a board
// still building gives that message even if calls are pending too. The text doubles as the yes or
// no: callers go ahead only when it is empty.
std::string ToggleSettings::WhyLevelRowRefused() const {
  const GridManager* board = _gridManager.get();
  if (!board) return "No level to leave";
  if (board->LevelBuilding()) return "The level is still being set up";
  // A turn still under way (or an outcome about to open) would finish on
  // the new board.
  const engine::Tweens* tweens = services().tweens;
  // A finished level may be left even with touch off, but a pending delayed call refuses in either
  // case. Without a tween service none count as pending.
  if ((tweens && tweens->PendingDelayedCalls() > 0) || !(board->touchEnabled() || board->IsLevelEnd()))
    return "Wait for the pieces to settle";
  return {};
}

void ToggleSettings::RestartFromSettings() {
  // Asked at the moment of the press, since the board's state may have changed since the panel
  // opened.
  if (const std::string why = WhyLevelRowRefused(); !why.empty()) {
    RefusePress(RestartButton.get(), why);
    return;
  }
  // Closing comes first so that scaled time runs again before the board is rebuilt.
  CloseSettings();
  if (GridManager* board = _gridManager.get()) board->RestartLevel();
}

void ToggleSettings::HomeFromSettings() {
  if (const std::string why = WhyLevelRowRefused(); !why.empty()) {
    RefusePress(HomeButton.get(), why);
    return;
  }
  // Reached only when the board is quiet; closing first also gives the home screen a running time
  // scale.
  CloseSettings();
  if (HomeScreenManager* home = _homeScreenManager.get()) home->OpenFromLevel();
}
