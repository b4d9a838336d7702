#pragma once
// Shows the hidden app's pause (AppPause): a dimmed veil over the whole game
// with a card saying "Paused" and "Tap to play". A press anywhere on it ends
// the pause and does nothing else: the veil takes the press, so no button
// under it is pressed and no piece is taken. The settings panel's pause is not
// shown, and ending this one leaves the open panel's pause as it was.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class AppPause;

class PauseVeil : public engine::Component {
 public:
  engine::Handle<engine::GameObject> veil;           // the full-screen panel, shown while paused
  engine::Handle<engine::GameObject> settingsPanel;  // its own pause outlasts this one
  engine::Handle<AppPause> pause;                    // the pause it shows, handed in at its build

  bool shown() const;
  // The player pressed the veil.
  void Resume();

 protected:
  void Update() override;
};

// Builds the veil, hidden, as the last child of `canvas` (over every panel).
PauseVeil& BuildPauseVeil(engine::GameObject& canvas);
