/*
 * Builds the settings panel in code and hands its parts to ToggleSettings. BuildSettingsPanel
 * makes the dialog, stacks the switch rows, the level row and the privacy button on its card, and
 * gives them to a FittedCard to arrange. A switch is two faces on the same spot, one for each
 * state; the code here makes both and does not choose between them. AssignInterface then copies
 * the collected parts over, so it must run after the build.
 */
#include "game/ui/settings_interface.h"

#include <string>

#include "game/ads/tarn_privacy_btn.h"
#include "game/ui/fitted_card.h"
#include "game/ui/interface_parts.h"
#include "game/ui/press_answer.h"
#include "game/ui/toggle_settings.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using namespace interface_parts;

constexpr Color kOffColor = Color::Hex(0x6b7086);
constexpr float kCardWidth = 860;
constexpr float kFirstRow = 220;
constexpr float kRowGap = 30;
constexpr float kRowHeight = 150;
constexpr float kVersionRoom = 140;  // under the last row: the version line

// One face of a switch: a pill with its word and the knob on its side (right
// for ON, left for OFF).
engine::Button& SwitchFace(GameObject& row, const std::string& name, bool on) {
  GameObject& o =
      Element(row, name, {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-40, 0}, .size = {250, 110}});
  AddImage(o, Rounded(0.5f), on ? kGoColor : kOffColor);
  auto& button = o.AddComponent<engine::Button>();
  // The button has to be on the object first: PressAnswer looks for a clickable when it wakes and
  // without one subscribes to nothing. Each face gets its own answer, so whichever is showing
  // sinks and ticks.
  AnswerPresses(button);
  const float knobX = on ? 70 : -70;
  AddImage(Element(o, "Knob", {.position = {knobX, 0}, .size = {86, 86}}), Sprite::Of(SpriteShape::Circle),
           Color::White());
  // The word sits opposite the knob: for ON the knob is at 70 and the word at -38.5, for OFF at
  // -70 and 38.5.
  Label(o, "Label", on ? "ON" : "OFF", {.position = {-knobX * 0.55f, 0}, .size = {140, 90}}, 48, Color::White(), true);
  return button;
}

// What the panel's builder needs of a finished row: the faces go to the interface, the row to the
// card's arrangement.
struct Switch {
  GameObject* row;
  engine::Button* closeFace;  // shown while the feature is off
  engine::Button* openFace;   // shown while it is on
};

Switch SwitchRow(GameObject& card, const char* rowName, const char* caption, int index, const char* closeName,
                 const char* openName) {
  // Row tops are 180 pixels apart: index 0 starts at 220, index 1 at 400, index 3 at 760.
  GameObject& row = Element(card, rowName,
                            {.anchor = {0.5f, 0},
                             .pivot = {0.5f, 0},
                             .position = {0, kFirstRow + (kRowHeight + kRowGap) * static_cast<float>(index)},
                             .size = {kCardWidth - 60, kRowHeight}});
  AddImage(row, Rounded(0.25f), Color::Hex(0xe6e1d6));
  engine::Text& label =
      Label(row, "Caption", caption, {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {40, 0}, .size = {360, 100}},
            56, kInkColor, true);
  label.alignment = engine::TextAlign::Left;
  // Both faces take the same place at the row's right end and are left as built, so the code that
  // knows the setting has to show one and hide the other.
  engine::Button& close = SwitchFace(row, closeName, false);
  engine::Button& open = SwitchFace(row, openName, true);
  return {&row, &close, &open};
}

}  // namespace

SettingsInterface BuildSettingsPanel(GameObject& canvas) {
  SettingsInterface ui;
  const Dialog dialog = MakeDialog(canvas, "SettingsPanel", "Settings", "", 1280);
  ui.SettingsPanel = dialog.panel;
  GameObject& card = *dialog.card;

  ui.CloseSettingsButton =
      &MakeButton(card, "CloseSettingsButton", "X",
                  {.anchor = {1, 0}, .pivot = {1, 0}, .position = {-30, 30}, .size = {110, 110}}, kMutedInk, 60);

  const Switch sound = SwitchRow(card, "SoundRow", "Sound", 0, "CloseSoundButton", "OpenSoundButton");
  ui.CloseSoundButton = sound.closeFace;
  ui.OpenSoundButton = sound.openFace;
  const Switch music = SwitchRow(card, "MusicRow", "Music", 1, "CloseMusicButton", "OpenMusicButton");
  ui.CloseMusicButton = music.closeFace;
  ui.OpenMusicButton = music.openFace;
  const Switch joystick = SwitchRow(card, "JoystickRow", "Joystick", 2, "CloseJoysticButton", "OpenJoysticButton");
  ui.CloseJoysticButton = joystick.closeFace;
  ui.OpenJoysticButton = joystick.openFace;
  // The joystick graphic beside its caption: a ring and its knob.
  Sprite ring = Sprite::Of(SpriteShape::Ring);
  ring.thickness = 0.22f;
  // The graphic spans 350 to 450 from the row's left edge, while the caption's box runs from 40 to
  // 400. The left-aligned word has to stay short of 350 to keep clear of the ring.
  GameObject& stick = Element(*joystick.row, "Joystick",
                              {.anchor = {0, 0.5f}, .pivot = {0.5f, 0.5f}, .position = {400, 0}, .size = {100, 100}});
  ui.JostickOut = &AddImage(Element(stick, "JostickOut", {.size = {100, 100}}), ring, Color::White());
  // The image's own colour stays white and the ink goes into the sprite, unlike the card's other
  // shapes; the knob below is coloured the same way.
  ui.JostickOut->sprite.color = kInkColor;
  ui.JostickIn =
      &AddImage(Element(stick, "JostickIn", {.size = {46, 46}}), Sprite::Of(SpriteShape::Circle), Color::White());
  ui.JostickIn->sprite.color = kRestartColor;
  // Last, so that a device without vibration loses the bottom row only.
  const Switch haptic = SwitchRow(card, "_hapticObj", "Vibration", 3, "CloseHapticButton", "OpenHapticButton");
  ui.CloseHapticButton = haptic.closeFace;
  ui.OpenHapticButton = haptic.openFace;
  ui._hapticObj = haptic.row;

  // A way around from a level: start it again, or go back to the home screen.
  GameObject& levelRow =
      Element(card, "_levelRow", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {kCardWidth - 60, 130}});
  // The row is 800 wide, so two buttons of 380 at its ends leave 40 between them.
  ui.RestartButton = &MakeButton(levelRow, "RestartButton", "Restart",
                                 {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {380, 130}}, kRestartColor, 52);
  ui.HomeButton = &MakeButton(levelRow, "HomeButton", "Home",
                              {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {380, 130}}, kGoColor, 52);
  ui._levelRow = &levelRow;

  // Brings the consent choice up again; it hides itself once the consent
  // service says no such entry point is needed.
  engine::Button& privacy = MakeButton(card, "PrivacyButton", "Privacy options",
                                       {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {640, 120}}, kMutedInk, 48);
  privacy.gameObject().AddComponent<zu::tarn::plugins::googleads::TarnPrivacyBtn>();

  // The level row and the privacy button are built with no vertical offset, at the card's top
  // edge, and get their places from this arrangement. Top and gap are the constants SwitchRow
  // uses, so both agree on where the switch rows go.
  auto& fit = card.AddComponent<FittedCard>();
  fit.top = kFirstRow;
  fit.gap = kRowGap;
  fit.bottom = kVersionRoom;
  // Listed from top to bottom; the first four must keep the order of the indices given to
  // SwitchRow. A new row has to be added here as well.
  fit.rows = {sound.row, music.row, joystick.row, haptic.row, &levelRow, &privacy.gameObject()};
  fit.Arrange();

  // Anchored to the card's bottom, so it keeps its distance when the height changes: it fills 40
  // to 100 pixels above the edge, inside the 140 kept free by kVersionRoom. It starts empty, and
  // its text is set through the pointer handed over.
  ui.versionNumber =
      &Label(card, "versionNumber", "",
             {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -40}, .size = {600, 60}}, 40, kMutedInk);
  return ui;
}

// Copies field by field and binds no clicks. A new control needs a line here besides its creation
// above, or ToggleSettings does not receive it.
void AssignInterface(const SettingsInterface& ui, ToggleSettings& s) {
  s.SettingsPanel = ui.SettingsPanel;
  s.CloseMusicButton = ui.CloseMusicButton;
  s.OpenMusicButton = ui.OpenMusicButton;
  s.CloseHapticButton = ui.CloseHapticButton;
  s.OpenHapticButton = ui.OpenHapticButton;
  s.CloseSoundButton = ui.CloseSoundButton;
  s.OpenSoundButton = ui.OpenSoundButton;
  s.CloseJoysticButton = ui.CloseJoysticButton;
  s.OpenJoysticButton = ui.OpenJoysticButton;
  s.CloseSettingsButton = ui.CloseSettingsButton;
  s.JostickIn = ui.JostickIn;
  s.JostickOut = ui.JostickOut;
  s.versionNumber = ui.versionNumber;
  s._hapticObj = ui._hapticObj;
  s.RestartButton = ui.RestartButton;
  s.HomeButton = ui.HomeButton;
  s._levelRow = ui._levelRow;
}
