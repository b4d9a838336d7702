/*
 * Streams float samples into a WAV file whose header is written twice. Open puts down one that
 * claims zero frames, Append adds sample bytes behind it and counts them, and Close seeks back to
 * the start and overwrites it with the final sizes. Both headers come from one function and have
 * the same length, so the second fits exactly over the first. The first failure is kept as text,
 * which stops later appends and is what Close returns.
 */
#include "engine/audio/wav_writer.h"

#include <cerrno>
#include <cstring>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatFloat = 3;
// 12 bytes of RIFF and WAVE, 8 + 18 of fmt, 8 + 4 of fact and 8 for the data header make 58. A
// chunk added to or dropped from Header must change this too.
constexpr std::uint32_t kHeaderBytes = 58;  // RIFF, fmt (18 bytes), fact, data headers
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFFFFull - kHeaderBytes;

void Put16(std::vector<unsigned char>& b, std::uint32_t v) {
  b.push_back(static_cast<unsigned char>(v & 0xFF));
  b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
// Low half first, and Put16 low byte first, gives the little-endian order RIFF needs on any host.
void Put32(std::vector<unsigned char>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
void PutTag(std::vector<unsigned char>& b, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(tag[i]));
}

// The header of a file of `frames` frames (0 while it is being written).
std::vector<unsigned char> Header(int channels, std::uint64_t frames) {
  const auto ch = static_cast<std::uint32_t>(channels);
  const auto data = static_cast<std::uint32_t>(frames * ch * 4);
  std::vector<unsigned char> b;
  PutTag(b, "RIFF");
  Put32(b, kHeaderBytes - 8 + data);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 18);
  Put16(b, kFormatFloat);
  Put16(b, ch);
  Put32(b, kAudioSampleRate);
  Put32(b, kAudioSampleRate * ch * 4);
  Put16(b, ch * 4);
  Put16(b, 32);
  Put16(b, 0);  // no extra format bytes
  // Every format but integer PCM carries its length in frames.
  PutTag(b, "fact");
  Put32(b, 4);
  Put32(b, static_cast<std::uint32_t>(frames));
  PutTag(b, "data");
  Put32(b, data);
  return b;
}

std::string Reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

WavWriter::~WavWriter() {
  Close();  // a failure has no one left to tell
}

Status WavWriter::Open(const std::string& path, int channels) {
  if (file_) Close();  // the earlier file's failure is not this one's
  path_ = path;
  channels_ = channels == 1 ? 1 : 2;
  frames_ = 0;
  failure_.clear();
  ioFailed_ = false;
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return Status::Failed(Reason("cannot write", path));
  const std::vector<unsigned char> header = Header(channels_, 0);
  if (std::fwrite(header.data(), 1, header.size(), file_) != header.size()) {
    const Status refused = Status::Failed(Reason("cannot write", path));
    std::fclose(file_);
    file_ = nullptr;
    return refused;
  }
  return Status::Done();
}

void WavWriter::Append(const float* samples, std::size_t frames) {
  if (!file_ || !failure_.empty() || frames == 0) return;
  const auto ch = static_cast<std::size_t>(channels_);
  // Checked before anything is written, so a block that does not fit is refused whole and the file
  // ends on a full frame.
  if ((frames_ + frames) * ch * 4 > kMaxDataBytes) {
    failure_ = "the capture is longer than a WAV file can hold; it stops at " +
               std::to_string(frames_ / kAudioSampleRate) + " s";
    return;
  }
  bytes_.clear();
  bytes_.reserve(frames * ch * 4);
  for (std::size_t i = 0; i < frames * ch; ++i) {
    std::uint32_t raw;
    // Takes the float's bits unchanged: 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
    std::memcpy(&raw, &samples[i], sizeof raw);
    Put32(bytes_, raw);
  }
  if (std::fwrite(bytes_.data(), 1, bytes_.size(), file_) != bytes_.size()) {
    failure_ = Reason("cannot write", path_);
    ioFailed_ = true;
    return;
  }
  // Counted only after the whole block was accepted, so the final header never claims frames from
  // a failed write.
  frames_ += frames;
}

Status WavWriter::Close() {
  if (!file_) return Status::Done();
  const std::vector<unsigned char> header = Header(channels_, frames_);
  // A capture stopped at the size limit is whole up to there.
  if (!ioFailed_ &&
      (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(header.data(), 1, header.size(), file_) != header.size()) &&
      failure_.empty())
    failure_ = Reason("cannot write", path_);
  // Closing flushes what stdio still buffers, so a full disk may show only here.
  if (std::fclose(file_) != 0 && failure_.empty()) failure_ = Reason("cannot write", path_);
  file_ = nullptr;
  return failure_.empty() ? Status::Done() : Status::Failed(failure_);
}

}  // namespace engine
