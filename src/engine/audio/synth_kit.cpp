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

void Canvas::Put(long long frame, double value, double pan) {
  if (frames_ == 0) return;
  const auto n = static_cast<long long>(frames_);
  if (loop_) {
    frame %= n;
    if (frame < 0) frame += n;
  } else if (frame < 0 || frame >= n) {
    return;
  }
  const auto i = static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels_);
  if (channels_ == 1) {
    data_[i] += value;
    return;
  }
  // Equal-power pan.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  data_[i] += value * std::cos(angle);
  data_[i + 1] += value * std::sin(angle);
}

void Canvas::Add(const Tone& tone) {
  if (stop_.stop_requested()) return;
  const auto first = std::lround(tone.start * kRate);
  const auto count = std::lround(tone.length * kRate);
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double freq = Sweep(tone.freq, tone.freqEnd, t / tone.length);
    double v = 0;
    for (const Partial& p : tone.partials)
      if (freq * p.ratio < kRate / 2) v += p.level * std::sin(phase * p.ratio);
    Put(first + i, tone.amp * Envelope(t, tone.length, tone.attack, tone.decay, tone.release) * v, tone.pan);
    phase += 2 * kPi * freq / kRate;
    if (phase > 2 * kPi * 1024) phase = std::fmod(phase, 2 * kPi);  // keeps precision over long tones
  }
}

void Canvas::Add(const Noise& noise) {
  if (stop_.stop_requested()) return;
  const auto first = std::lround(noise.start * kRate);
  const auto count = std::lround(noise.length * kRate);
  std::uint32_t state = noise.seed ? noise.seed : 1;
  double low = 0;
  for (long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    state ^= state << 13;  // xorshift32
    state ^= state >> 17;
    state ^= state << 5;
    const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
    const double cutoff = Sweep(noise.cutoff, noise.cutoffEnd, t / noise.length);
    low += (1.0 - std::exp(-2 * kPi * cutoff / kRate)) * (white - low);
    Put(first + i, noise.amp * Envelope(t, noise.length, noise.attack, noise.decay, noise.release) * low, noise.pan);
  }
}

std::vector<float> Canvas::Finish(float peak) const {
  std::vector<double> data = data_;
  const auto ch = static_cast<std::size_t>(channels_);
  if (!loop_) {
    const std::size_t fadeIn = std::min<std::size_t>(frames_ / 4, static_cast<std::size_t>(0.003 * kRate));
    const std::size_t fadeOut = std::min<std::size_t>(frames_ / 4, static_cast<std::size_t>(0.005 * kRate));
    for (std::size_t f = 0; f < fadeIn; ++f)
      for (std::size_t c = 0; c < ch; ++c) data[f * ch + c] *= RaisedCosine(static_cast<double>(f) / fadeIn);
    for (std::size_t k = 0; k < fadeOut; ++k) {
      const std::size_t f = frames_ - 1 - k;
      for (std::size_t c = 0; c < ch; ++c) data[f * ch + c] *= RaisedCosine(static_cast<double>(k) / fadeOut);
    }
  }
  double loudest = 0;
  for (double v : data) loudest = std::max(loudest, std::abs(v));
  const double scale = loudest > 0 ? peak / loudest : 0.0;
  std::vector<float> samples(data.size());
  std::transform(data.begin(), data.end(), samples.begin(),
                 [scale](double v) { return static_cast<float>(v * scale); });
  return samples;
}

}  // namespace engine::synth
