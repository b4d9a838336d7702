/*
 * Builds clips either from finished samples, whose frame count is worked out here, or from makers
 * with a frame count given up front.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"

namespace engine {

// The parameter has been moved from by the time frames_ is set, so the count reads this->samples;
// that needs samples declared before frames_.
AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name(std::move(name)),
      channels(channels),
      samples(std::move(samples)),
      frames_(channels > 0 ? this->samples.get().size() / static_cast<std::size_t>(channels) : 0) {}

AudioClip::AudioClip(std::string name, int channels, std::size_t frames, ClipSamples::Maker make,
                     ClipSamples::Pcm16Maker makePcm16)
    : name(std::move(name)), channels(channels), samples(std::move(make), std::move(makePcm16)), frames_(frames) {}

AudioClipPtr MakeAudioClip(std::string name, int channels, std::vector<float> samples) {
  if (channels != 1 && channels != 2) {
    Log::Warning("audio clip '" + name + "': " + std::to_string(channels) + " channels, only mono or stereo plays");
    return nullptr;
  }
  // The channel check above keeps this remainder from dividing by zero. Five stereo samples leave
  // 1 over and are refused.
  if (samples.empty() || samples.size() % static_cast<std::size_t>(channels) != 0) {
    Log::Warning("audio clip '" + name + "': no whole frames of samples");
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(name), channels, std::move(samples));
}

}  // namespace engine
