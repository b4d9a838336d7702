#pragma once
// Building blocks of the procedural clips: enveloped tones with partials and
// pitch glides, filtered noise, and a canvas that mixes them, fades the ends
// and sets the peak. A looping canvas wraps what runs past its end onto its
// start, so the loop point is seamless. A canvas may hold only a stretch of
// its clip's frames: the same recipe drawn on each stretch in turn gives the
// same samples as one canvas of the whole, without holding the whole at once
// (the music's would be 46 MB of doubles).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/stop_token.h"

namespace engine::synth {

struct Partial {
  double ratio = 1;  // of the tone's frequency
  double level = 1;
};

// Envelope: raised-cosine attack, exponential decay (0: sustain), and a
// raised-cosine release that reaches silence exactly at the end of `length`.
struct Tone {
  double start = 0;  // seconds
  double length = 0.2;
  double freq = 440;   // Hz at the start
  double freqEnd = 0;  // Hz at the end (exponential glide); 0 holds `freq`
  double amp = 1;
  double attack = 0.005;
  double decay = 0;
  double release = 0.02;
  double pan = 0;  // -1 left to 1 right; stereo canvases only
  std::vector<Partial> partials{{1, 1}};
};

// White noise through a one-pole low-pass whose cutoff may sweep.
struct Noise {
  double start = 0;
  double length = 0.2;
  double amp = 1;
  double attack = 0.01;
  double decay = 0;
  double release = 0.05;
  double cutoff = 2000;  // Hz at the start
  double cutoffEnd = 0;  // Hz at the end; 0 holds `cutoff`
  double pan = 0;
  std::uint32_t seed = 1;  // fixed, so a clip sounds the same every run
};

class Canvas {
 public:
  // Once `stop` is requested, Add does nothing: whoever asked has given up on
  // the clip, and a long one should not keep its thread busy.
  Canvas(double seconds, int channels, bool loop, StopToken stop = {});
  // Holds only frames [first, first + count) of the clip (cut at its end).
  Canvas(double seconds, int channels, bool loop, StopToken stop, std::size_t first, std::size_t count);

  // How many frames a canvas of `seconds` holds.
  static std::size_t FramesFor(double seconds);

  void Add(const Tone& tone);
  void Add(const Noise& noise);
  // The samples, interleaved. One-shots get short fades at both ends (no click
  // on start or stop); loops are left as they are. Then the loudest sample is
  // scaled to `peak`.
  std::vector<float> Finish(float peak) const;

  // For a clip drawn stretch by stretch: the loudest faded sample of this
  // stretch, and its samples scaled by `scale` written to `out` (the whole
  // clip's interleaved samples), as floats or as 16-bit PCM.
  double Loudest() const;
  void Write(double scale, std::vector<float>& out) const;
  void Write(double scale, std::vector<std::int16_t>& out) const;

 private:
  struct PanGains {
    double left, right;
  };
  PanGains GainsFor(double pan) const;
  // The canvas frame of a frame of time: wrapped onto a loop; past the end
  // of a one-shot (frames_) when outside it.
  std::size_t Wrap(long long frame) const;
  void Put(std::size_t frame, double value, PanGains pan);
  // How many of the samples of something starting at frame `first`, `count`
  // long, must be worked out to reach the last one that lands in the stretch
  // held (0: none does).
  long long Reach(long long first, long long count) const;
  double Fade(std::size_t frame) const;
  template <class Sample, class Convert>
  void WriteAs(double scale, std::vector<Sample>& out, Convert convert) const;

  StopToken stop_;
  int channels_;
  bool loop_;
  std::size_t frames_;
  std::size_t first_, end_;  // the stretch held
  std::vector<double> data_;
};

}  // namespace engine::synth
