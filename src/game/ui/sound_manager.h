#pragma once
// Plays one clip per sound type: CheckGoal on the goal source, every other
// type on the main source, as overlapping one-shots.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "game/ui/sound_types.h"

class SoundManager : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> _goalSource;
  engine::Handle<engine::AudioSource> _audioSource;
  std::vector<engine::AudioClipPtr> _audioClips;  // index = SoundTypes value

  void PlaySound(SoundTypes soundType);

 protected:
  bool WantsUpdate() const override { return false; }
};
