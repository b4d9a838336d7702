/*
 * Turns the bytes of a RIFF WAVE file into a clip at the engine's sample rate, or logs a warning
 * and returns null. DecodeWav first walks the chunks and only then checks the format against the
 * data, so the two may come in either order; samples become floats, are resampled if the rate
 * differs and go to MakeAudioClip. LoadWavFile reads a file into memory and takes the same path.
 * The byte readers check no bounds, so each size test must stay ahead of the reads it covers.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/file_layer.h"

namespace engine {
namespace {

// A clip of a few minutes; a file far past that is not one of the game's.
constexpr std::size_t kMaxWavFileBytes = 64u << 20;
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Built byte by byte, lowest first, so neither the machine's byte order nor alignment matters.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Format {
  std::uint16_t code = 0;
  int channels = 0;
  std::uint32_t rate = 0;
  int bits = 0;
};

AudioClipPtr Refuse(const std::string& name, const std::string& why) {
  Log::Warning("sound '" + name + "': " + why);
  return nullptr;
}

// Linear interpolation is plenty for short effects recorded at another rate.
std::vector<float> Resample(const std::vector<float>& in, int channels, std::uint32_t rate) {
  const auto ch = static_cast<std::size_t>(channels);
  const std::size_t inFrames = in.size() / ch;
  const double step = static_cast<double>(rate) / kAudioSampleRate;
  // Needs at least one input frame, or inFrames - 1 would wrap; DecodeWav refuses empty data
  // first. At half the engine's rate step is 0.5, so 100 frames give 99 / 0.5 + 1 = 199, the last
  // one landing on input frame 99.
  const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(inFrames - 1) / step)) + 1;
  std::vector<float> out(outFrames * ch);
  for (std::size_t f = 0; f < outFrames; ++f) {
    const double pos = static_cast<double>(f) * step;
    const auto i = static_cast<std::size_t>(pos);
    const std::size_t j = std::min(i + 1, inFrames - 1);
    const auto frac = static_cast<float>(pos - static_cast<double>(i));
    for (std::size_t c = 0; c < ch; ++c) out[f * ch + c] = in[i * ch + c] + frac * (in[j * ch + c] - in[i * ch + c]);
  }
  return out;
}

}  // namespace

AudioClipPtr DecodeWav(std::span<const std::uint8_t> bytes, std::string name) {
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE"))
    return Refuse(name, "not a RIFF WAVE file");
  std::optional<Format> format;
  std::span<const std::uint8_t> data;
  bool haveData = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = U32(bytes, at + 4);
    const std::size_t body = at + 8;
    // Subtracting keeps the test from overflowing; the loop condition guarantees that body lies
    // within the file.
    if (size > bytes.size() - body) return Refuse(name, "a chunk runs past the end of the file");
    if (Tag(bytes, at, "fmt ")) {
      if (size < 16) return Refuse(name, "format chunk too short");
      // The byte rate and block align between these fields are not read; the frame size follows
      // from width and channels.
      Format f{U16(bytes, body), U16(bytes, body + 2), U32(bytes, body + 4), U16(bytes, body + 14)};
      if (f.code == kFormatExtensible) {
        if (size < 40) return Refuse(name, "extensible format chunk too short");
        f.code = U16(bytes, body + 24);  // first field of the sub-format GUID
      }
      format = f;
    } else if (Tag(bytes, at, "data")) {
      data = bytes.subspan(body, size);
      haveData = true;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!format) return Refuse(name, "no format chunk");
  if (!haveData) return Refuse(name, "no data chunk");
  const Format& f = *format;
  if (f.channels != 1 && f.channels != 2)
    return Refuse(name, std::to_string(f.channels) + " channels; only mono or stereo plays");
  if (f.rate == 0) return Refuse(name, "sample rate 0");
  const bool pcm16 = f.code == kFormatPcm && f.bits == 16;
  const bool float32 = f.code == kFormatFloat && f.bits == 32;
  if (!pcm16 && !float32)
    return Refuse(name, "sample format " + std::to_string(f.code) + " with " + std::to_string(f.bits) +
                            " bits; only 16-bit PCM or 32-bit float plays");

  const std::size_t width = pcm16 ? 2 : 4;
  // Rounds down to whole frames: 11 bytes of 16-bit stereo hold 5 samples, so 2 frames, and 4
  // samples are kept.
  const std::size_t count = data.size() / width / static_cast<std::size_t>(f.channels) * f.channels;
  if (count == 0) return Refuse(name, "no samples");
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (pcm16) {
      // The signed cast restores negatives; -32768 becomes exactly -1 and 32767 just under 1.
      samples[i] = static_cast<float>(static_cast<std::int16_t>(U16(data, i * 2))) / 32768.0f;
    } else {
      const std::uint32_t raw = U32(data, i * 4);
      float v;
      std::memcpy(&v, &raw, sizeof v);
      // One NaN or infinity would spoil whatever it is mixed with; finite values beyond 1 are
      // kept.
      samples[i] = std::isfinite(v) ? v : 0.0f;
    }
  }
  if (f.rate != kAudioSampleRate) samples = Resample(samples, f.channels, f.rate);
  return MakeAudioClip(std::move(name), f.channels, std::move(samples));
}

AudioClipPtr LoadWavFile(const std::string& path, std::string name) {
  std::string bytes;
  if (!PlatformFiles()->Read(path, bytes, kMaxWavFileBytes).ok) return Refuse(name, "cannot open " + path);
  // The span only views the string, which lives until the call returns; the clip gets its own
  // samples.
  return DecodeWav({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, std::move(name));
}

}  // namespace engine
