/*
 * Pulls the mix in step with game time and appends it to a stereo file, keeping peak, clipping and
 * length totals as it goes. Sound is pulled only between Start and Stop or Finish.
 */
#include "engine/audio/capture_output.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"

namespace engine {
namespace {
constexpr std::size_t kPullFrames = 4096;
}  // namespace

std::unique_ptr<CaptureOutput> CaptureOutput::Open(const std::string& path, Status& status) {
  std::unique_ptr<CaptureOutput> output(new CaptureOutput());
  if (!(status = output->file_.Open(path, 2)).ok) return nullptr;
  return output;
}

bool CaptureOutput::Start(Audio& audio) {
  if (!file_.open()) return false;
  audio_ = &audio;
  owed_ = 0;
  return true;
}

void CaptureOutput::Stop() { audio_ = nullptr; }

void CaptureOutput::AfterFrame(double seconds) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // lengths.
  if (!audio_ || !file_.open() || !(seconds > 0)) return;
  // The fraction of a frame is carried over, so rounding does not drift: 0.0167 s is 736.47
  // frames, of which 736 are pulled and 0.47 waits.
  owed_ += seconds * kAudioSampleRate;
  auto frames = static_cast<std::size_t>(owed_);
  owed_ -= static_cast<double>(frames);
  while (frames > 0) {
    const std::size_t n = std::min(frames, kPullFrames);
    buffer_.resize(n * 2);
    audio_->Mix(buffer_.data(), n);
    for (const float v : buffer_) {
      const float a = std::fabs(v);
      summary_.peak = std::max(summary_.peak, a);
      if (a >= 1.0f) ++summary_.clipped;
    }
    file_.Append(buffer_.data(), n);
    summary_.samples += n * 2;
    frames -= n;
  }
  summary_.seconds = static_cast<double>(summary_.samples / 2) / kAudioSampleRate;
}

Status CaptureOutput::Finish() {
  audio_ = nullptr;
  return file_.Close();
}

}  // namespace engine
