#pragma once
// Feedback of the game's moments: the preset first, then the sound, as the
// feedback table pairs them. A scene always sets both managers; a bare board (tools,
// tests of one mechanism) may lack one, and then that half stays silent.
#include <optional>

#include "engine/services/haptics.h"
#include "game/ui/haptic_manager.h"
#include "game/ui/sound_manager.h"
#include "game/ui/sound_types.h"

inline void PlayFeedback(HapticManager* haptics, SoundManager* sounds, std::optional<engine::HapticPreset> preset,
                         std::optional<SoundTypes> sound) {
  if (preset && haptics) haptics->Haptic(*preset);
  if (sound && sounds) sounds->PlaySound(*sound);
}
