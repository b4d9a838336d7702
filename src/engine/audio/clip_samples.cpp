#include "engine/audio/clip_samples.h"

namespace engine {

ClipSamples::ClipSamples(std::vector<float> samples) { Keep(std::move(samples)); }

ClipSamples::ClipSamples(Maker maker) : maker_(std::move(maker)) {}

void ClipSamples::Keep(std::vector<float> samples) const {
  // The first samples kept win; anything made later is dropped.
  std::call_once(once_, [&] {
    samples_ = std::move(samples);
    made_.store(true, std::memory_order_release);
  });
}

const std::vector<float>& ClipSamples::get() const {
  if (!ready())
    std::call_once(once_, [this] {
      samples_ = maker_(StopToken{});
      made_.store(true, std::memory_order_release);
    });
  return samples_;
}

void ClipSamples::MakeUnless(StopToken stop) const {
  if (ready() || stop.stop_requested()) return;
  // Made outside the once flag, so a reader that comes meanwhile makes its own
  // rather than waiting on a maker that may give up.
  std::vector<float> samples = maker_(stop);
  if (!stop.stop_requested()) Keep(std::move(samples));
}

}  // namespace engine
