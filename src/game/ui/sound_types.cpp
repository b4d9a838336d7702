/*
 * Gives a sound type's enumerator name as text, which SoundManager puts in its warnings.
 */
#include "game/ui/sound_types.h"

const char* SoundTypeName(SoundTypes type) {
  // Without a default case, compilers that check enum switches can point out a type added without
  // a name.
  switch (type) {
    case SoundTypes::Match:
      return "Match";
    case SoundTypes::Fuze:
      return "Fuze";
    case SoundTypes::Success:
      return "Success";
    case SoundTypes::Fail:
      return "Fail";
    case SoundTypes::FingerDown:
      return "FingerDown";
    case SoundTypes::FingerUp:
      return "FingerUp";
    case SoundTypes::Snap:
      return "Snap";
    case SoundTypes::LevelEnd:
      return "LevelEnd";
    case SoundTypes::Stuck:
      return "Stuck";
    case SoundTypes::CheckGoal:
      return "CheckGoal";
    case SoundTypes::Refuse:
      return "Refuse";
    case SoundTypes::ButtonClick:
      return "ButtonClick";
    case SoundTypes::Hammer:
      return "Hammer";
    case SoundTypes::PanelOpen:
      return "PanelOpen";
  }
  // Reached for a value outside the enumerators, such as 14 cast to SoundTypes.
  return "Unknown";
}
