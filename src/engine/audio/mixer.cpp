/*
 * Takes voices from queued commands to finished stereo frames. Calls that start, stop or change
 * sounds only append to pending_ under the mutex; Mix swaps that queue out, applies it in order,
 * settles the shares of new voices, adds everything up and passes the sum to Master for limiting
 * and measuring. Voices, source settings and the limiter are touched without a lock, which is why
 * Clear needs the pulling thread at rest. Figures for other threads leave through relaxed atomics.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void Mixer::Push(Command command) {
  const std::lock_guard lock(mutex_);
  pending_.push_back(std::move(command));
}

void Mixer::Start(VoiceStart voice) {
  // Dropping these here lets the pulling thread dereference every voice's clip unchecked.
  if (!voice.clip || voice.clip->frames() == 0) return;
  Push({.op = Op::Start, .voice = std::move(voice)});
}

void Mixer::StopVoice(VoiceId voice) { Push({.op = Op::StopVoice, .id = voice}); }

void Mixer::StopSource(SourceId source) { Push({.op = Op::StopSource, .id = source}); }

void Mixer::SetSource(SourceId source, float volume, bool mute) {
  Push({.op = Op::SetSource, .id = source, .volume = volume, .mute = mute});
}

void Mixer::Clear() {
  {
    const std::lock_guard lock(mutex_);
    pending_.clear();
  }
  // The level figures and mixedFrames_ are kept, as they run from the mixer's making.
  applying_.clear();
  voices_.clear();
  sources_.clear();
  limiter_.Reset();
  voiceCount_.store(0, std::memory_order_relaxed);
}

Mixer::Levels Mixer::levels() const {
  return {.sumPeak = sumPeak_.load(std::memory_order_relaxed),
          .sumOvers = sumOvers_.load(std::memory_order_relaxed),
          .outputPeak = outputPeak_.load(std::memory_order_relaxed),
          .clipped = clipped_.load(std::memory_order_relaxed),
          .limitedFrames = limitedFrames_.load(std::memory_order_relaxed)};
}

void Mixer::ShareCoherentStarts() {
  starting_.clear();
  for (const Voice& v : voices_) {
    // Voices already sounding are left out, so their share stays fixed from then on. Four voices
    // of one clip starting together get 0.5 each and add up to 2 instead of 4.
    if (v.sounded || !v.start.clip->samples.ready()) continue;
    const AudioClip* clip = v.start.clip.get();
    const auto it = std::find_if(starting_.begin(), starting_.end(), [clip](const auto& s) { return s.first == clip; });
    if (it == starting_.end())
      starting_.emplace_back(clip, 1);
    else
      ++it->second;
  }
  for (Voice& v : voices_) {
    if (v.sounded || !v.start.clip->samples.ready()) continue;
    const AudioClip* clip = v.start.clip.get();
    const auto it = std::find_if(starting_.begin(), starting_.end(), [clip](const auto& s) { return s.first == clip; });
    v.share = 1.0f / std::sqrt(static_cast<float>(it->second));
  }
}

void Mixer::Master(float* stereo, std::size_t frames) {
  const std::size_t n = frames * 2;
  float sumPeak = 0;
  std::uint64_t overs = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float a = std::fabs(stereo[i]);
    sumPeak = std::max(sumPeak, a);
    if (a >= 1.0f) ++overs;
  }
  // The limiter's count runs on across pulls, so only the difference is added below.
  const std::uint64_t limitedBefore = limiter_.limitedFrames();
  limiter_.Process(stereo, frames);
  float outputPeak = 0;
  std::uint64_t clipped = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float a = std::fabs(stereo[i]);
    outputPeak = std::max(outputPeak, a);
    if (a >= 1.0f) ++clipped;
    // Clamped after measuring, so the figures show what the limiter let out.
    stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
  }
  // Only this thread writes them: plain loads and stores will do.
  if (sumPeak > sumPeak_.load(std::memory_order_relaxed)) sumPeak_.store(sumPeak, std::memory_order_relaxed);
  if (outputPeak > outputPeak_.load(std::memory_order_relaxed))
    outputPeak_.store(outputPeak, std::memory_order_relaxed);
  sumOvers_.fetch_add(overs, std::memory_order_relaxed);
  clipped_.fetch_add(clipped, std::memory_order_relaxed);
  limitedFrames_.fetch_add(limiter_.limitedFrames() - limitedBefore, std::memory_order_relaxed);
}

void Mixer::Apply(const Command& c) {
  switch (c.op) {
    case Op::Start:
      voices_.push_back({.start = c.voice});
      break;
    case Op::StopVoice:
      std::erase_if(voices_, [&](const Voice& v) { return v.start.id == c.id; });
      break;
    case Op::StopSource:
      std::erase_if(voices_, [&](const Voice& v) { return v.start.source == c.id; });
      // A later Start for this source plays at volume 1, unmuted, until SetSource comes again.
      sources_.erase(c.id);
      break;
    case Op::SetSource:
      sources_[c.id] = {c.volume, c.mute};
      break;
  }
}

void Mixer::Mix(float* stereo, std::size_t frames) {
  {
    const std::lock_guard lock(mutex_);
    // applying_ was emptied by the last pull, so this takes the whole queue and leaves pending_
    // empty, without copying commands under the lock.
    applying_.swap(pending_);
  }
  for (const Command& c : applying_) Apply(c);
  applying_.clear();  // keeps its capacity for the next swap

  std::fill(stereo, stereo + frames * 2, 0.0f);
  ShareCoherentStarts();
  for (Voice& v : voices_) {
    // A clip still being made on its own thread holds its voice at the start
    // until the samples are there; reading them here must never make them.
    const ClipSamples::Playable* samples = v.start.clip->samples.ready();
    if (!samples) continue;
    const auto it = sources_.find(v.start.source);
    const SourceState state = it != sources_.end() ? it->second : SourceState{};
    const float gain = state.mute ? 0.0f : v.start.gain * state.volume * v.share;
    v.sounded = true;
    const auto ch = static_cast<std::size_t>(v.start.clip->channels);
    const std::size_t length = samples->size / ch;
    if (length == 0) {
      v.ended = true;  // nothing to play, and nothing to loop
      continue;
    }
    for (std::size_t i = 0; i < frames; ++i) {
      // Checked before each read, so a loop shorter than the pull wraps several times within it.
      if (v.frame >= length) {
        if (!v.start.loop) break;
        v.frame = 0;
      }
      const std::size_t at = v.frame * ch;
      stereo[2 * i] += gain * (*samples)[at];
      // For mono, ch - 1 is 0 and both sides read the same sample; for stereo it picks the right
      // one.
      stereo[2 * i + 1] += gain * (*samples)[at + ch - 1];
      ++v.frame;
    }
    // A one-shot that ends exactly with the pull goes now, not one pull later.
    v.ended = !v.start.loop && v.frame >= length;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
  Master(stereo, frames);

  voiceCount_.store(voices_.size(), std::memory_order_relaxed);
  mixedFrames_.fetch_add(frames, std::memory_order_relaxed);
}

}  // namespace engine
