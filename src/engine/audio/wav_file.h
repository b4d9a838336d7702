#pragma once
// Sounds from RIFF WAVE files: 16-bit integer or 32-bit float PCM, mono or
// stereo, any sample rate (resampled to the mixer's rate).
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// nullptr with one warning for anything it cannot play.
AudioClipPtr DecodeWav(std::span<const std::uint8_t> bytes, std::string name);
// Reads and decodes a file; the clip is named `name`.
AudioClipPtr LoadWavFile(const std::string& path, std::string name);

}  // namespace engine
