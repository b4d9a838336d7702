#pragma once
// Helpers shared by the audio tests: an output that the test pulls by hand,
// clips with known samples, and a capture of warning lines.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace audio_test {

// Pulls only when the test asks, on the test's thread.
class PullOutput : public engine::AudioOutput {
 public:
  bool Start(engine::Audio& audio) override {
    if (!startSucceeds) return false;
    audio_ = &audio;
    return true;
  }
  void Stop() override { audio_ = nullptr; }
  bool running() const { return audio_ != nullptr; }

  // `frames` interleaved stereo frames.
  std::vector<float> Pull(std::size_t frames) {
    std::vector<float> out(frames * 2, 99.0f);  // the mix must overwrite every value
    if (audio_) audio_->Mix(out.data(), frames);
    return out;
  }

  bool startSucceeds = true;

 private:
  engine::Audio* audio_ = nullptr;
};

inline engine::AudioClipPtr ConstantClip(std::string name, float value, std::size_t frames) {
  return engine::MakeAudioClip(std::move(name), 1, std::vector<float>(frames, value));
}

// Mono: frame i holds (i + 1) / 1000. Stereo: left as mono, right its negative.
inline engine::AudioClipPtr RampClip(std::string name, std::size_t frames, int channels = 1) {
  std::vector<float> s;
  for (std::size_t i = 0; i < frames; ++i) {
    const float v = static_cast<float>(i + 1) / 1000.0f;
    s.push_back(v);
    if (channels == 2) s.push_back(-v);
  }
  return engine::MakeAudioClip(std::move(name), channels, std::move(s));
}

// Collects warning lines while it lives, with the logger switched on.
class WarningCapture {
 public:
  WarningCapture() : wasEnabled_(engine::Log::Enabled()) {
    engine::Log::SetEnabled(true);
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning) lines.emplace_back(line);
    });
  }
  ~WarningCapture() {
    engine::Log::SetSink({});
    engine::Log::SetEnabled(wasEnabled_);
  }
  WarningCapture(const WarningCapture&) = delete;
  WarningCapture& operator=(const WarningCapture&) = delete;

  std::vector<std::string> lines;

 private:
  bool wasEnabled_;
};

}  // namespace audio_test
