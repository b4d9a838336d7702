#pragma once
// Writes sound to a RIFF WAVE file as it comes: 32-bit float samples at the
// mixer's rate, mono or interleaved stereo, so that a long capture never sits
// in memory. The header's sizes are written when it is closed; a file cut
// short before that still holds every sample written, under a header that
// says it is empty.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/status.h"

namespace engine {

class WavWriter {
 public:
  WavWriter() = default;
  ~WavWriter();  // closes, as Close does
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // Makes (or empties) the file; refused, with the reason, when it cannot. A
  // file still open is closed first.
  Status Open(const std::string& path, int channels);
  // `frames` frames of interleaved samples. A write that fails is remembered
  // for Close; nothing more is written after it, nor past the 4 GiB a WAV
  // file can hold.
  void Append(const float* samples, std::size_t frames);
  // Writes the sizes into the header and closes the file. Refused, with the
  // reason, when any write failed.
  Status Close();

  bool open() const { return file_ != nullptr; }
  std::uint64_t frames() const { return frames_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  int channels_ = 2;
  std::uint64_t frames_ = 0;
  std::string failure_;
  bool ioFailed_ = false;             // a write failed: the header is left as it is
  std::vector<unsigned char> bytes_;  // reused for each append
};

}  // namespace engine
