#pragma once
// A sound: PCM at the mixer's rate (float, or 16-bit where it is only played),
// mono or interleaved stereo. Its
// length is known as soon as it exists; its samples may be made later (see
// ClipSamples). A clip never changes once made, so the game thread and the
// audio thread share it by pointer without locks.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip_samples.h"

namespace engine {

inline constexpr int kAudioSampleRate = 44100;

struct AudioClip {
  // A clip of these samples.
  AudioClip(std::string name, int channels, std::vector<float> samples);
  // A clip `frames` long whose samples `make` makes when first read; it must
  // make frames x channels values, and so must `makePcm16`, the same sound
  // as 16-bit PCM for a device that only plays it (none: floats are played).
  AudioClip(std::string name, int channels, std::size_t frames, ClipSamples::Maker make,
            ClipSamples::Pcm16Maker makePcm16 = {});

  const std::string name;
  const int channels;         // 1 mono, 2 stereo (interleaved left, right)
  const ClipSamples samples;  // frames() x channels values
  std::size_t frames() const { return frames_; }
  double lengthSeconds() const { return static_cast<double>(frames()) / kAudioSampleRate; }

 private:
  std::size_t frames_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Refuses (nullptr, one warning) a channel count other than 1 or 2, no samples,
// or samples that do not fill whole frames.
AudioClipPtr MakeAudioClip(std::string name, int channels, std::vector<float> samples);

}  // namespace engine
