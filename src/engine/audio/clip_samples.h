#pragma once
// The samples of a clip, there from the start (a WAV file, a test's values) or
// made from a recipe the first time they are read. Making them costs time (the
// music takes a noticeable moment), and a run with nowhere to play them never
// reads them, so it never pays.
//
// Any thread may read them; the first reader makes them while the others wait,
// and once made they never change. A thread of its own may make them ahead
// (MakeUnless) so that no reader waits.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

#include "engine/audio/stop_token.h"
#include "engine/core/callback.h"

namespace engine {

class ClipSamples {
 public:
  // Makes the samples; may give up (the result is then dropped) once `stop`
  // is requested. Called on any thread, possibly on two at once.
  using Maker = Callback<std::vector<float>(StopToken stop)>;
  using const_iterator = std::vector<float>::const_iterator;
  using iterator = const_iterator;

  explicit ClipSamples(std::vector<float> samples);
  explicit ClipSamples(Maker maker);
  ClipSamples(const ClipSamples&) = delete;
  ClipSamples& operator=(const ClipSamples&) = delete;

  // Makes them here if no one has yet.
  const std::vector<float>& get() const;
  // Never makes them: nullptr until they are made. For a thread that must not
  // stall, such as the one that mixes.
  const std::vector<float>* ready() const { return made_.load(std::memory_order_acquire) ? &samples_ : nullptr; }
  // Makes them unless they are made already or `stop` is requested first;
  // readers meanwhile are not held up.
  void MakeUnless(StopToken stop) const;

  // Read like the vector they are; the first read makes them.
  std::size_t size() const { return get().size(); }
  float operator[](std::size_t i) const { return get()[i]; }
  float front() const { return get().front(); }
  float back() const { return get().back(); }
  const_iterator begin() const { return get().begin(); }
  const_iterator end() const { return get().end(); }
  friend bool operator==(const ClipSamples& a, const ClipSamples& b) { return a.get() == b.get(); }

 private:
  void Keep(std::vector<float> samples) const;

  const Maker maker_;
  mutable std::once_flag once_;
  mutable std::vector<float> samples_;     // written once, under once_
  mutable std::atomic<bool> made_{false};  // set after samples_ is written
};

}  // namespace engine
