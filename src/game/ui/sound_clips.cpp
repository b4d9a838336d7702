/*
 * Ties sound types to clip names through one table, searched by name in one direction and walked
 * in order to load the clips in the other.
 */
#include "game/ui/sound_clips.h"

#include <array>
#include <string>

#include "engine/audio/audio.h"

namespace {

// Must follow the order of SoundTypes: a name's position is cast to the enum value.
constexpr std::array<std::string_view, kSoundTypeCount> kClipNames = {
    "match",     "fuze",  "success",    "fail",   "finger_down",  "finger_up", "snap",
    "level_end", "stuck", "check_goal", "refuse", "button_click", "hammer",    "panel_open",
};

}  // namespace

std::optional<SoundTypes> SoundTypeOfClip(std::string_view clipName) {
  for (std::size_t i = 0; i < kClipNames.size(); ++i)
    if (kClipNames[i] == clipName) return static_cast<SoundTypes>(i);
  return std::nullopt;
}

std::vector<engine::AudioClipPtr> LoadSoundClips(engine::Audio& audio) {
  std::vector<engine::AudioClipPtr> clips;
  clips.reserve(kClipNames.size());
  for (const std::string_view name : kClipNames) clips.push_back(audio.Clip(std::string(name)));
  return clips;
}
