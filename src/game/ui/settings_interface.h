#pragma once
// The settings panel's objects: a dimmed full-screen panel with a card of
// four labelled switches (sound, music, joystick, vibration), each with an
// ON face and an OFF face told apart by their words and the knob's side as
// well as their colour; the joystick graphic; in a level, Restart and Home;
// the privacy button; the close button; the version. The card fits the rows
// it shows.
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class ToggleSettings;

struct SettingsInterface {
  engine::Handle<engine::GameObject> SettingsPanel;
  engine::Handle<engine::Button> CloseMusicButton, OpenMusicButton, CloseHapticButton, OpenHapticButton,
      CloseSoundButton, OpenSoundButton, CloseJoysticButton, OpenJoysticButton, CloseSettingsButton;
  engine::Handle<engine::Button> RestartButton, HomeButton;
  engine::Handle<engine::GameObject> _levelRow;  // Restart and Home: a level's settings only
  engine::Handle<engine::Image> JostickIn, JostickOut;
  engine::Handle<engine::Text> versionNumber;
  engine::Handle<engine::GameObject> _hapticObj;
};

// Built hidden.
SettingsInterface BuildSettingsPanel(engine::GameObject& canvas);
void AssignInterface(const SettingsInterface& ui, ToggleSettings& settings);
