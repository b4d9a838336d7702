/*
 * Keeps up to two forms of a clip's samples, floats and 16-bit, each with its own once flag, view
 * and made flag. Readers test the made flag first and enter the once flag only while it is unset.
 * Making ahead of time runs the recipe outside the once flag and then offers the result, so a
 * recipe can run twice but one result stays.
 */
#include "engine/audio/clip_samples.h"

namespace engine {

ClipSamples::ClipSamples(std::vector<float> samples) { Keep(std::move(samples)); }

ClipSamples::ClipSamples(Maker maker, Pcm16Maker pcm16) : maker_(std::move(maker)), pcm16Maker_(std::move(pcm16)) {}

void ClipSamples::Keep(std::vector<float> samples) const {
  // The first samples kept win; anything made later is dropped.
  std::call_once(once_, [&] {
    samples_ = std::move(samples);
    floatView_ = {.floats = samples_.data(), .size = samples_.size()};
    // Set last: the release pairs with the acquire loads, so a thread that sees true also sees the
    // samples and the view.
    made_.store(true, std::memory_order_release);
  });
}

void ClipSamples::KeepPcm16(std::vector<std::int16_t> samples) const {
  std::call_once(pcm16Once_, [&] {
    pcm16_ = std::move(samples);
    pcm16View_ = {.pcm16 = pcm16_.data(), .size = pcm16_.size()};
    pcm16Made_.store(true, std::memory_order_release);
  });
}

const ClipSamples::Playable* ClipSamples::ready() const {
  // A later call may move from the 16-bit view to the float one; pointers given out earlier stay
  // valid, as neither form is rewritten.
  if (made_.load(std::memory_order_acquire)) return &floatView_;
  if (pcm16Made_.load(std::memory_order_acquire)) return &pcm16View_;
  return nullptr;
}

const std::vector<float>& ClipSamples::get() const {
  if (!made_.load(std::memory_order_acquire))
    std::call_once(once_, [this] {
      samples_ = maker_(StopToken{});
      floatView_ = {.floats = samples_.data(), .size = samples_.size()};
      made_.store(true, std::memory_order_release);
    });
  return samples_;
}

void ClipSamples::MakeUnless(StopToken stop) const {
  if (made_.load(std::memory_order_acquire) || stop.stop_requested()) return;
  // Made outside the once flag, so a reader that comes meanwhile makes its own
  // rather than waiting on a maker that may give up.
  std::vector<float> samples = maker_(stop);
  // A stopped recipe may return too few samples, and once kept they could never be replaced.
  if (!stop.stop_requested()) Keep(std::move(samples));
}

void ClipSamples::MakeForPlayingUnless(StopToken stop) const {
  if (!pcm16Maker_) return MakeUnless(std::move(stop));
  if (ready() || stop.stop_requested()) return;
  std::vector<std::int16_t> samples = pcm16Maker_(stop);
  if (!stop.stop_requested()) KeepPcm16(std::move(samples));
}

void ClipSamples::MakeForPlaying() const {
  if (ready()) return;
  if (!pcm16Maker_) {
    get();
    return;
  }
  if (!pcm16Made_.load(std::memory_order_acquire))
    std::call_once(pcm16Once_, [this] {
      pcm16_ = pcm16Maker_(StopToken{});
      pcm16View_ = {.pcm16 = pcm16_.data(), .size = pcm16_.size()};
      pcm16Made_.store(true, std::memory_order_release);
    });
}

std::size_t ClipSamples::bytes() const {
  std::size_t n = 0;
  // 1000 values held in both forms count 4000 + 2000 = 6000 bytes.
  if (made_.load(std::memory_order_acquire)) n += samples_.size() * sizeof(float);
  if (pcm16Made_.load(std::memory_order_acquire)) n += pcm16_.size() * sizeof(std::int16_t);
  return n;
}

}  // namespace engine
