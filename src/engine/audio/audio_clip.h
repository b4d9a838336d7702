#pragma once
// A decoded sound: float PCM at the mixer's rate, mono or interleaved stereo.
// A clip never changes once made, so the game thread and the audio thread share
// it by pointer without locks.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 44100;

struct AudioClip {
  std::string name;
  int channels = 1;            // 1 mono, 2 stereo (interleaved left, right)
  std::vector<float> samples;  // frames() x channels values

  std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  double lengthSeconds() const { return static_cast<double>(frames()) / kAudioSampleRate; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Refuses (nullptr, one warning) a channel count other than 1 or 2, no samples,
// or samples that do not fill whole frames.
AudioClipPtr MakeAudioClip(std::string name, int channels, std::vector<float> samples);

}  // namespace engine
