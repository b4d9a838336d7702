#include "game/ui/sound_manager.h"

#include <string>

#include "engine/core/log.h"

void SoundManager::PlaySound(SoundTypes soundType) {
  const auto index = static_cast<std::size_t>(soundType);
  if (index >= _audioClips.size()) {
    engine::Log::Warning(std::string("SoundManager has no clip for ") + SoundTypeName(soundType));
    return;
  }
  // The goal source plays the goal-met sound only, so it can be set apart.
  engine::AudioSource* source = soundType == SoundTypes::CheckGoal ? _goalSource.get() : _audioSource.get();
  if (!source) {
    engine::Log::Warning(std::string("SoundManager has no audio source for ") + SoundTypeName(soundType));
    return;
  }
  source->PlayOneShot(_audioClips[index]);
}
