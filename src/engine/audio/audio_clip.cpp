#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"

namespace engine {

AudioClipPtr MakeAudioClip(std::string name, int channels, std::vector<float> samples) {
  if (channels != 1 && channels != 2) {
    Log::Warning("audio clip '" + name + "': " + std::to_string(channels) + " channels, only mono or stereo plays");
    return nullptr;
  }
  if (samples.empty() || samples.size() % static_cast<std::size_t>(channels) != 0) {
    Log::Warning("audio clip '" + name + "': no whole frames of samples");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->channels = channels;
  clip->samples = std::move(samples);
  return clip;
}

}  // namespace engine
