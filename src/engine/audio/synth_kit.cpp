#include "engine/audio/synth_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

constexpr double kRate = kAudioSampleRate;
constexpr double kPi = std::numbers::pi;

double RaisedCosine(double x) { return 0.5 - 0.5 * std::cos(kPi * std::clamp(x, 0.0, 1.0)); }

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
    : stop_(std::move(stop)),
      channels_(channels == 2 ? 2 : 1),
      loop_(loop),
      frames_(FramesFor(seconds)),
      data_(frames_ * static_cast<std::size_t>(channels_), 0.0) {}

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
  if (frame >= frames_) return;  // outside a one-shot
  if (channels_ == 1) {
    data_[frame] += value;
    return;
  }
  data_[2 * frame] += value * pan.left;
  data_[2 * frame + 1] += value * pan.right;
}

void Canvas::Add(const Tone& tone) {
  if (stop_.stop_requested() || frames_ == 0) return;
  const auto first = std::lround(tone.start * kRate);
  const auto count = std::lround(tone.length * kRate);
  const PanGains pan = GainsFor(tone.pan);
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
    for (long i = 0; i < count; ++i, advance()) {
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
  for (long i = 0; i < count; ++i, advance()) {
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
  std::uint32_t state = noise.seed ? noise.seed : 1;
  double low = 0;
  for (long i = 0; i < count; ++i) {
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

std::vector<float> Canvas::Finish(float peak) const {
  const auto ch = static_cast<std::size_t>(channels_);
  // One-shots fade in and out over a few milliseconds; the fades are worked
  // out on the way, so the canvas is never copied (the music's is large).
  const std::size_t fadeIn = loop_ ? 0 : std::min<std::size_t>(frames_ / 4, static_cast<std::size_t>(0.003 * kRate));
  const std::size_t fadeOut = loop_ ? 0 : std::min<std::size_t>(frames_ / 4, static_cast<std::size_t>(0.005 * kRate));
  const auto fade = [&](std::size_t f) {
    if (f < fadeIn) return RaisedCosine(static_cast<double>(f) / static_cast<double>(fadeIn));
    if (frames_ - 1 - f < fadeOut)
      return RaisedCosine(static_cast<double>(frames_ - 1 - f) / static_cast<double>(fadeOut));
    return 1.0;
  };
  double loudest = 0;
  for (std::size_t f = 0; f < frames_; ++f) {
    const double g = fade(f);
    for (std::size_t c = 0; c < ch; ++c) loudest = std::max(loudest, std::abs(data_[f * ch + c] * g));
  }
  const double scale = loudest > 0 ? peak / loudest : 0.0;
  std::vector<float> samples(data_.size());
  for (std::size_t f = 0; f < frames_; ++f) {
    const double g = fade(f) * scale;
    for (std::size_t c = 0; c < ch; ++c) samples[f * ch + c] = static_cast<float>(data_[f * ch + c] * g);
  }
  return samples;
}

}  // namespace engine::synth
