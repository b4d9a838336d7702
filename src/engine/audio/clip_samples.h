#pragma once
// The samples of a clip, there from the start (a WAV file, a test's values) or
// made from a recipe the first time they are read. Making them costs time (the
// music takes a noticeable moment), and a run with nowhere to play them never
// reads them, so it never pays.
//
// A recipe may also make them as 16-bit PCM, half the memory of floats: that
// form is made for a device that only plays them (MakeForPlaying), while the
// float form (get) is what a capture and the tests read, exactly as made. The
// mixer plays whichever is there, the float form first.
//
// Any thread may read them; the first reader makes them while the others wait,
// and once made they never change. A thread of its own may make them ahead
// (MakeUnless, MakeForPlayingUnless) so that no reader waits.
#include <atomic>
#include <cstddef>
#include <cstdint>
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
  using Pcm16Maker = Callback<std::vector<std::int16_t>(StopToken stop)>;
  using const_iterator = std::vector<float>::const_iterator;
  using iterator = const_iterator;

  // What the mixer reads: one of the two forms, `size` values.
  struct Playable {
    const float* floats = nullptr;
    const std::int16_t* pcm16 = nullptr;  // full scale at +-32767
    std::size_t size = 0;
    float operator[](std::size_t i) const {
      return floats ? floats[i] : static_cast<float>(pcm16[i]) * (1.0f / 32767.0f);
    }
  };

  explicit ClipSamples(std::vector<float> samples);
  // Without a 16-bit maker, playing makes the floats.
  explicit ClipSamples(Maker maker, Pcm16Maker pcm16 = {});
  ClipSamples(const ClipSamples&) = delete;
  ClipSamples& operator=(const ClipSamples&) = delete;

  // The float form; makes it here if no one has yet.
  const std::vector<float>& get() const;
  // Never makes them: nullptr until a form is made. For a thread that must
  // not stall, such as the one that mixes.
  const Playable* ready() const;
  // Makes the float form unless it is made already or `stop` is requested
  // first; readers meanwhile are not held up.
  void MakeUnless(StopToken stop) const;
  // The same for the form a device plays (16-bit when there is a maker of
  // it), unless some form is made already.
  void MakeForPlayingUnless(StopToken stop) const;
  // Makes the form a device plays here, unless some form is made already.
  void MakeForPlaying() const;

  // Read like the vector they are; the first read makes them.
  std::size_t size() const { return get().size(); }
  float operator[](std::size_t i) const { return get()[i]; }
  float front() const { return get().front(); }
  float back() const { return get().back(); }
  const_iterator begin() const { return get().begin(); }
  const_iterator end() const { return get().end(); }
  friend bool operator==(const ClipSamples& a, const ClipSamples& b) { return a.get() == b.get(); }

  // Bytes held by the samples made so far, both forms.
  std::size_t bytes() const;

 private:
  void Keep(std::vector<float> samples) const;
  void KeepPcm16(std::vector<std::int16_t> samples) const;

  const Maker maker_;
  const Pcm16Maker pcm16Maker_;
  mutable std::once_flag once_, pcm16Once_;
  mutable std::vector<float> samples_;          // written once, under once_
  mutable std::vector<std::int16_t> pcm16_;     // written once, under pcm16Once_
  mutable Playable floatView_, pcm16View_;      // written with their samples
  mutable std::atomic<bool> made_{false};       // set after samples_ is written
  mutable std::atomic<bool> pcm16Made_{false};  // set after pcm16_ is written
};

}  // namespace engine
