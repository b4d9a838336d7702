#include "engine/audio/synth_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

constexpr double kRate = kAudioSampleRate;
constexpr double kPi = std::numbers::pi;

double RaisedCosine(double x) { return 0.5 - 0.5 * std::cos(kPi * std::clamp(x, 0.0, 1.0)); }

// The stages multiply, so attack and release may overlap in a short sound. With length 0.2 and
// release 0.02, t = 0.19 is halfway through the release and gives a factor of 0.5. A stage of
// length 0 is skipped, which also avoids dividing by it.
double Envelope(double t, double length, double attack, double decay, double release) {
  double g = attack > 0 && t < attack ? RaisedCosine(t / attack) : 1.0;
  if (decay > 0 && t > attack) g *= std::exp(-(t - attack) / decay);
  if (release > 0 && t > length - release) g *= RaisedCosine((length - t) / release);
  return g;
}

// Exponential sweep from a to b over the unit interval x.
double Sweep(double a, double b, double x) { return b > 0 ? a * std::pow(b / a, x) : a; }

}  // namespace

Canvas::Canvas(double seconds, int channels, bool loop, StopToken stop)
    : Canvas(seconds, channels, loop, std::move(stop), 0, FramesFor(seconds)) {}

Canvas::Canvas(double seconds, int channels, bool loop, StopToken stop, std::size_t first, std::size_t count)
    : stop_(std::move(stop)),
      channels_(channels == 2 ? 2 : 1),
      loop_(loop),
      frames_(FramesFor(seconds)),
      first_(std::min(first, frames_)),
      end_(first_ + std::min(count, frames_ - first_)),
      data_((end_ - first_) * static_cast<std::size_t>(channels_), 0.0) {}

std::size_t Canvas::FramesFor(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// Equal-power pan: the share of a value each channel gets.
Canvas::PanGains Canvas::GainsFor(double pan) const {
  if (channels_ == 1) return {1, 0};
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  return {std::cos(angle), std::sin(angle)};
}

std::size_t Canvas::Wrap(long long frame) const {
  if (!loop_) return frame < 0 || frame >= static_cast<long long>(frames_) ? frames_ : static_cast<std::size_t>(frame);
  const auto n = static_cast<long long>(frames_);
  frame %= n;
  if (frame < 0) frame += n;
  return static_cast<std::size_t>(frame);
}

void Canvas::Put(std::size_t frame, double value, PanGains pan) {
  if (frame < first_ || frame >= end_) return;  // outside a one-shot, or the stretch held
  frame -= first_;
  if (channels_ == 1) {
    data_[frame] += value;
    return;
  }
  data_[2 * frame] += value * pan.left;
  data_[2 * frame + 1] += value * pan.right;
}

long long Canvas::Reach(long long first, long long count) const {
  const auto begin = static_cast<long long>(first_), end = static_cast<long long>(end_);
  if (count <= 0 || begin >= end) return 0;
  // The stretch seen from sample 0 of the sound: once, or once a turn of a loop.
  const auto reachIn = [&](long long lo, long long hi) {
    lo = std::max(lo, first);
    hi = std::min(hi, first + count);
    return hi > lo ? hi - first : 0;
  };
  if (!loop_) return reachIn(begin, end);
  const auto n = static_cast<long long>(frames_);
  const auto turn = [n](long long v) { return v >= 0 ? v / n : -((-v + n - 1) / n); };
  long long reach = 0;
  for (long long k = turn(first - end); k <= turn(first + count - begin) + 1; ++k)
    reach = std::max(reach, reachIn(begin + k * n, end + k * n));
  return reach;
}

void Canvas::Add(const Tone& tone) {
  if (stop_.stop_requested() || frames_ == 0) return;
  const auto first = std::lround(tone.start * kRate);
  const auto count = std::lround(tone.length * kRate);
  const PanGains pan = GainsFor(tone.pan);
  // Samples past the last one that lands in the stretch held need not be
  // worked out; those before it must, as each follows from the one before.
  const long long reach = Reach(first, count);
  if (reach == 0) return;
  // Where sample i goes, kept up as i counts.
  long long at = first;
  std::size_t frame = Wrap(at);
  const auto advance = [&] {
    ++at;
    if (!loop_) {
      frame = Wrap(at);
    } else if (++frame == frames_) {
      frame = 0;
    }
  };
  // The envelope: the attack and release shapes only where they act, the
  // decay as a running product.
  const double decayStep = tone.decay > 0 ? std::exp(-1.0 / (tone.decay * kRate)) : 1.0;
  double decay = 1;
  const auto envelope = [&](double t) {
    double g = 1.0;
    if (tone.attack > 0 && t < tone.attack) g = RaisedCosine(t / tone.attack);
    if (tone.decay > 0 && t > tone.attack) {
      g *= decay;
      decay *= decayStep;
    }
    if (tone.release > 0 && t > tone.length - tone.release) g *= RaisedCosine((tone.length - t) / tone.release);
    return g;
  };

  if (tone.freqEnd > 0 && tone.freqEnd != tone.freq) {
    // A glide: the phase of every sample from the sweep.
    double phase = 0;
    bool decaying = false;
    for (long i = 0; i < reach; ++i, advance()) {
      const double t = static_cast<double>(i) / kRate;
      if (!decaying && tone.decay > 0 && t > tone.attack) {
        decaying = true;
        decay = std::exp(-(t - tone.attack) / tone.decay);
      }
      const double freq = Sweep(tone.freq, tone.freqEnd, t / tone.length);
      double v = 0;
      for (const Partial& p : tone.partials)
        if (freq * p.ratio < kRate / 2) v += p.level * std::sin(phase * p.ratio);
      Put(frame, tone.amp * envelope(t) * v, pan);
      phase += 2 * kPi * freq / kRate;
      if (phase > 2 * kPi * 1024) phase = std::fmod(phase, 2 * kPi);  // keeps precision over long tones
    }
    return;
  }

  // A held pitch: each partial turns a phasor by a fixed step every sample,
  // which costs a few multiplications instead of a sine.
  struct Phasor {
    double cos = 1, sin = 0;
    double stepCos, stepSin, level;
  };
  std::vector<Phasor> phasors;
  for (const Partial& p : tone.partials) {
    const double w = 2 * kPi * tone.freq * p.ratio / kRate;
    if (tone.freq * p.ratio < kRate / 2)
      phasors.push_back({.stepCos = std::cos(w), .stepSin = std::sin(w), .level = p.level});
  }
  bool decaying = false;
  for (long i = 0; i < reach; ++i, advance()) {
    const double t = static_cast<double>(i) / kRate;
    if (!decaying && tone.decay > 0 && t > tone.attack) {
      decaying = true;
      decay = std::exp(-(t - tone.attack) / tone.decay);
    }
    double v = 0;
    for (Phasor& p : phasors) {
      v += p.level * p.sin;
      const double c = p.cos * p.stepCos - p.sin * p.stepSin;
      p.sin = p.sin * p.stepCos + p.cos * p.stepSin;
      p.cos = c;
    }
    if ((i & 1023) == 1023) {
      // Rounding would slowly change the phasors' length: set it back to 1.
      for (Phasor& p : phasors) {
        const double r = 1.0 / std::sqrt(p.cos * p.cos + p.sin * p.sin);
        p.cos *= r;
        p.sin *= r;
      }
    }
    Put(frame, tone.amp * envelope(t) * v, pan);
  }
}

void Canvas::Add(const Noise& noise) {
  if (stop_.stop_requested() || frames_ == 0) return;
  const auto first = std::lround(noise.start * kRate);
  const auto count = std::lround(noise.length * kRate);
  const PanGains pan = GainsFor(noise.pan);
  const bool sweeps = noise.cutoffEnd > 0 && noise.cutoffEnd != noise.cutoff;
  const double heldCoefficient = 1.0 - std::exp(-2 * kPi * noise.cutoff / kRate);
  const long long reach = Reach(first, count);
  std::uint32_t state = noise.seed ? noise.seed : 1;
  double low = 0;
  for (long i = 0; i < reach; ++i) {
    const double t = static_cast<double>(i) / kRate;
    state ^= state << 13;  // xorshift32
    state ^= state >> 17;
    state ^= state << 5;
    const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
    const double coefficient =
        sweeps ? 1.0 - std::exp(-2 * kPi * Sweep(noise.cutoff, noise.cutoffEnd, t / noise.length) / kRate)
               : heldCoefficient;
    low += coefficient * (white - low);
    Put(Wrap(first + i), noise.amp * Envelope(t, noise.length, noise.attack, noise.decay, noise.release) * low, pan);
  }
}

double Canvas::Fade(std::size_t f) const {
  // One-shots fade in and out over a few milliseconds; the fades are worked
  // out on the way, so the canvas is never copied.
  const std::size_t fadeIn = loop_ ? 0 : std::min<std::size_t>(frames_ / 4, static_cast<std::size_t>(0.003 * kRate));
  const std::size_t fadeOut = loop_ ? 0 : std::min<std::size_t>(frames_ / 4, static_cast<std::size_t>(0.005 * kRate));
  if (f < fadeIn) return RaisedCosine(static_cast<double>(f) / static_cast<double>(fadeIn));
  if (frames_ - 1 - f < fadeOut)
    return RaisedCosine(static_cast<double>(frames_ - 1 - f) / static_cast<double>(fadeOut));
  return 1.0;
}

double Canvas::Loudest() const {
  const auto ch = static_cast<std::size_t>(channels_);
  double loudest = 0;
  for (std::size_t f = first_; f < end_; ++f) {
    const double g = Fade(f);
    for (std::size_t c = 0; c < ch; ++c) loudest = std::max(loudest, std::abs(data_[(f - first_) * ch + c] * g));
  }
  return loudest;
}

template <class Sample, class Convert>
void Canvas::WriteAs(double scale, std::vector<Sample>& out, Convert convert) const {
  const auto ch = static_cast<std::size_t>(channels_);
  out.resize(frames_ * ch);
  for (std::size_t f = first_; f < end_; ++f) {
    const double g = Fade(f) * scale;
    for (std::size_t c = 0; c < ch; ++c) out[f * ch + c] = convert(data_[(f - first_) * ch + c] * g);
  }
}

void Canvas::Write(double scale, std::vector<float>& out) const {
  WriteAs(scale, out, [](double v) { return static_cast<float>(v); });
}

void Canvas::Write(double scale, std::vector<std::int16_t>& out) const {
  WriteAs(scale, out,
          [](double v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)); });
}

std::vector<float> Canvas::Finish(float peak) const {
  const double loudest = Loudest();
  const double scale = loudest > 0 ? peak / loudest : 0.0;
  std::vector<float> samples;
  Write(scale, samples);
  return samples;
}

}  // namespace engine::synth
