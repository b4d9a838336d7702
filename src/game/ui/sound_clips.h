#pragma once
// The clips of the game's sound effects, by name, in SoundTypes order, and
// the way back from a played clip's name to its sound type.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {
class Audio;
}
#include "game/ui/sound_types.h"

// The sound type whose clip has this name; nothing for any other clip.
std::optional<SoundTypes> SoundTypeOfClip(std::string_view clipName);
// The clip of every sound type from the audio service, index = SoundTypes
// value.
std::vector<engine::AudioClipPtr> LoadSoundClips(engine::Audio& audio);

inline constexpr std::string_view kMusicClipName = "music";
