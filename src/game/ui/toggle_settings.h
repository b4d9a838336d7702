#pragma once
// The settings panel: switches for sound effects, music, vibration and the
// joystick graphic, each with two faces (Close... shown while the feature is
// off, Open... while it is on), remembered under "Sound", "Music", "Haptic"
// and "Joystick"; and the app's version. Opening the panel asks for an
// interstitial and pauses the game's scaled time; Escape (or a phone's back
// key) closes it if open, otherwise opens it. Opened in a level, it also
// offers Restart (the level built again, as the fail panels' restart does)
// and Home (the home screen over the board, as after a win); both only while
// the board is quiet, otherwise they are refused like any button that cannot
// act now.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine
class SoundManager;
class GridManager;
class HomeScreenManager;

class ToggleSettings : public engine::Component {
 public:
  static constexpr const char* kSoundKey = "Sound";
  static constexpr const char* kMusicKey = "Music";
  static constexpr const char* kHapticKey = "Haptic";
  static constexpr const char* kJoystickKey = "Joystick";

  // Scene settings.
  engine::Handle<engine::Button> CloseMusicButton, OpenMusicButton;
  engine::Handle<engine::Button> CloseHapticButton, OpenHapticButton;
  engine::Handle<engine::Button> CloseSoundButton, OpenSoundButton;
  engine::Handle<engine::Button> CloseJoysticButton, OpenJoysticButton;
  engine::Handle<engine::Button> CloseSettingsButton;
  engine::Handle<engine::Button> SettingsButton;
  engine::Handle<engine::Button> HomeSettingsButton;  // the home screen's own gear
  engine::Handle<engine::Button> RestartButton, HomeButton;
  engine::Handle<engine::GameObject> _levelRow;  // Restart and Home, hidden on the home screen's settings
  engine::Handle<GridManager> _gridManager;
  engine::Handle<HomeScreenManager> _homeScreenManager;
  engine::Handle<engine::GameObject> HomeScreenPanel;
  engine::Handle<engine::GameObject> SettingsPanel;
  engine::Handle<engine::Image> JostickIn, JostickOut;
  engine::Handle<engine::Text> versionNumber;
  engine::Handle<engine::AudioSource> musicSource;
  engine::Handle<engine::AudioSource> soundSource;
  // The goal-met sound plays on a source of its own; the sound switch
  // silences it with the other effects.
  engine::Handle<engine::AudioSource> goalSoundSource;
  // Plays the panel's opening sound (on the effects source, so the sound
  // switch silences it).
  engine::Handle<SoundManager> _soundManager;
  engine::Handle<engine::GameObject> _hapticObj;  // the vibration switch's row

  void OpenSound();
  void CloseSound();
  void OpenMusic();
  void CloseMusic();
  void OpenHaptic();
  void CloseHaptic();
  void OpenJoystick();
  void CloseJoystick();
  void OpenSettings();
  void CloseSettings();
  void RestartFromSettings();
  void HomeFromSettings();
  // Why Restart and Home cannot act now (the board builds or a turn is under
  // way); empty when they can.
  std::string WhyLevelRowRefused() const;
  // Restores every switch from its stored key.
  void SettingsControl();
  void HapticControl();
  // Whether the device can vibrate: asked once, kept for the process.
  bool SupportVibration() const;
  // A test that starts the app again on another device forgets the answer.
  static void ForgetSupportVibration() { _supportVibration.reset(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void ApplySound(bool muted);
  void ApplyMusic(bool muted);
  void ApplyHaptic(bool off);
  void ApplyJoystick(bool transparent);

  static inline std::optional<bool> _supportVibration;
};
