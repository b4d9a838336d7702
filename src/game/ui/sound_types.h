#pragma once
// Every sound effect of the game; the value is the clip's index in the list.

enum class SoundTypes {
  Match = 0,
  Fuze = 1,
  Success = 2,
  Fail = 3,
  FingerDown = 4,
  FingerUp = 5,
  Snap = 6,
  LevelEnd = 7,
  Stuck = 8,
  CheckGoal = 9,
  Refuse = 10,       // a press that cannot act now
  ButtonClick = 11,  // a button that acts
  Hammer = 12,       // the hammer booster breaks the pieces
  PanelOpen = 13,    // the settings panel or the lightning's colour choice opens
};

inline constexpr int kSoundTypeCount = 14;
const char* SoundTypeName(SoundTypes type);
