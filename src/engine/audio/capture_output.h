#pragma once
// An output that writes the mix to a WAV file instead of a device: it keeps
// game time (AudioOutput::KeepsGameTime), so after every frame it pulls that
// frame's length of sound (whole sample frames, the remainder carried to the
// next) and appends it to the file, 32-bit float stereo at the mixer's rate.
// A headless run with it sounds exactly as the game would, made as fast as
// the run goes, and the same every time. It measures what it writes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/wav_writer.h"

namespace engine {

class CaptureOutput final : public AudioOutput {
 public:
  // nullptr, with the reason in `status`, when the file cannot be made.
  static std::unique_ptr<CaptureOutput> Open(const std::string& path, Status& status);

  bool Start(Audio& audio) override;
  void Stop() override;
  bool KeepsGameTime() const override { return true; }
  void AfterFrame(double seconds) override;

  // What was written so far.
  struct Summary {
    double seconds = 0;
    float peak = 0;             // the loudest sample, 1 being full scale
    std::uint64_t clipped = 0;  // samples at or past full scale
    std::uint64_t samples = 0;  // both channels
  };
  const Summary& summary() const { return summary_; }
  // Writes the file's header and closes it; nothing more is captured after.
  // Refused, with the reason, when a write failed.
  Status Finish();

 private:
  CaptureOutput() = default;

  WavWriter file_;
  Audio* audio_ = nullptr;
  double owed_ = 0;  // sample frames of game time not pulled yet
  std::vector<float> buffer_;
  Summary summary_;
};

}  // namespace engine
