#include "engine/audio/clip_synth.h"

#include <array>
#include <map>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/audio/synth_kit.h"

namespace engine {
namespace {

using synth::Canvas;
using synth::Noise;
using synth::Tone;

// Equal-tempered pitches used below (Hz).
constexpr double kA2 = 110.00, kC3 = 130.81, kF2 = 87.31, kG2 = 98.00;
constexpr double kA3 = 220.00, kB3 = 246.94, kC4 = 261.63, kD4 = 293.66, kE4 = 329.63, kG4 = 392.00;
constexpr double kB4 = 493.88, kC5 = 523.25, kE5 = 659.25, kG5 = 783.99, kB5 = 987.77;
constexpr double kC6 = 1046.50, kE6 = 1318.51, kG6 = 1567.98;
constexpr double kC7 = 2093.00, kD7 = 2349.32, kE7 = 2637.02, kG7 = 3135.96, kA7 = 3520.00;

// Bright pop into a short major-fifth chime.
void Match(Canvas& c) {
  c.Add(Tone{
      .length = 0.05, .freq = 700, .freqEnd = 1400, .amp = 0.6, .attack = 0.002, .decay = 0.012, .release = 0.015});
  c.Add(Tone{.length = 0.3,
             .freq = kC6,
             .amp = 1.0,
             .attack = 0.003,
             .decay = 0.07,
             .release = 0.06,
             .partials = {{1, 1}, {2, 0.25}}});
  c.Add(Tone{.start = 0.01, .length = 0.22, .freq = kG6, .amp = 0.45, .attack = 0.003, .decay = 0.05, .release = 0.05});
}

// A rising fizz over a low thump.
void Fuze(Canvas& c) {
  c.Add(Noise{.length = 0.6,
              .amp = 1.0,
              .attack = 0.12,
              .decay = 0.25,
              .release = 0.3,
              .cutoff = 700,
              .cutoffEnd = 6000,
              .seed = 0x5eed});
  c.Add(Tone{.length = 0.25,
             .freq = 95,
             .freqEnd = 40,
             .amp = 0.9,
             .attack = 0.004,
             .decay = 0.07,
             .release = 0.08,
             .partials = {{1, 1}, {2, 0.2}}});
}

// C major arpeggio going up.
void Success(Canvas& c) {
  const std::array<double, 4> notes{kC5, kE5, kG5, kC6};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    c.Add(Tone{.start = 0.1 * static_cast<double>(i),
               .length = last ? 0.75 : 0.55,
               .freq = notes[i],
               .amp = 0.6,
               .attack = 0.006,
               .decay = last ? 0.3 : 0.18,
               .release = 0.15,
               .partials = {{1, 1}, {2, 0.3}, {3, 0.1}}});
  }
}

// A soft tone sliding down an octave, with a quieter one below it.
void Fail(Canvas& c) {
  c.Add(Tone{.length = 0.8,
             .freq = kG4,
             .freqEnd = kG4 / 2,
             .amp = 1.0,
             .attack = 0.02,
             .decay = 0.45,
             .release = 0.25,
             .partials = {{1, 1}, {2, 0.15}}});
  c.Add(
      Tone{.length = 0.8, .freq = kC4, .freqEnd = kC4 / 2, .amp = 0.4, .attack = 0.03, .decay = 0.45, .release = 0.25});
}

void FingerDown(Canvas& c) {
  c.Add(
      Tone{.length = 0.06, .freq = 1400, .freqEnd = 900, .amp = 1.0, .attack = 0.002, .decay = 0.012, .release = 0.02});
  c.Add(Noise{
      .length = 0.02, .amp = 0.3, .attack = 0.001, .decay = 0.004, .release = 0.01, .cutoff = 4000, .seed = 0x71c4});
}

void FingerUp(Canvas& c) {
  c.Add(
      Tone{.length = 0.05, .freq = 1000, .freqEnd = 800, .amp = 1.0, .attack = 0.002, .decay = 0.01, .release = 0.015});
}

void Snap(Canvas& c) {
  c.Add(Tone{.length = 0.03, .freq = 2600, .amp = 1.0, .attack = 0.001, .decay = 0.005, .release = 0.01});
  c.Add(Noise{
      .length = 0.015, .amp = 0.4, .attack = 0.001, .decay = 0.003, .release = 0.006, .cutoff = 6000, .seed = 0x5a9});
}

// High pentatonic chimes tumbling one after another, each with a shimmer an
// octave up.
void LevelEnd(Canvas& c) {
  const std::array<double, 7> notes{kC7, kE7, kD7, kG7, kE7, kA7, kG7};
  const std::array<double, 7> starts{0.0, 0.07, 0.14, 0.22, 0.31, 0.41, 0.53};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const double amp = 1.0 - 0.09 * static_cast<double>(i);
    c.Add(Tone{.start = starts[i],
               .length = 0.5,
               .freq = notes[i],
               .amp = amp,
               .attack = 0.003,
               .decay = 0.1,
               .release = 0.12,
               .partials = {{1, 1}, {2.01, 0.2}}});
  }
}

// Two low, slightly detuned tones beat against each other: a dull buzz.
void Stuck(Canvas& c) {
  c.Add(Tone{.length = 0.2,
             .freq = 110,
             .amp = 1.0,
             .attack = 0.008,
             .decay = 0.12,
             .release = 0.05,
             .partials = {{1, 1}, {2, 0.5}, {3, 0.35}}});
  c.Add(Tone{.length = 0.2,
             .freq = 116.5,
             .amp = 0.6,
             .attack = 0.008,
             .decay = 0.12,
             .release = 0.05,
             .partials = {{1, 1}, {3, 0.3}}});
}

// Two bell notes a fourth apart.
void CheckGoal(Canvas& c) {
  c.Add(Tone{.length = 0.4,
             .freq = kB5,
             .amp = 0.8,
             .attack = 0.003,
             .decay = 0.15,
             .release = 0.1,
             .partials = {{1, 1}, {2, 0.2}, {2.76, 0.08}}});
  c.Add(Tone{.start = 0.14,
             .length = 0.61,
             .freq = kE6,
             .amp = 1.0,
             .attack = 0.003,
             .decay = 0.22,
             .release = 0.15,
             .partials = {{1, 1}, {2, 0.2}, {2.76, 0.08}}});
}

// A soft "uh-uh": two muted low notes, the second a step lower, so a press
// that cannot act is answered without the sting of the failure sounds.
void Refuse(Canvas& c) {
  c.Add(Tone{.length = 0.09,
             .freq = kE4 / 2,
             .amp = 0.9,
             .attack = 0.006,
             .decay = 0.04,
             .release = 0.03,
             .partials = {{1, 1}, {2, 0.3}}});
  c.Add(Tone{.start = 0.11,
             .length = 0.13,
             .freq = kC4 / 2,
             .amp = 1.0,
             .attack = 0.006,
             .decay = 0.06,
             .release = 0.05,
             .partials = {{1, 1}, {2, 0.3}}});
}

// A short wooden tick for a button that acts.
void ButtonClick(Canvas& c) {
  c.Add(Tone{
      .length = 0.035, .freq = 1800, .freqEnd = 1200, .amp = 1.0, .attack = 0.001, .decay = 0.008, .release = 0.012});
  c.Add(Noise{
      .length = 0.02, .amp = 0.25, .attack = 0.001, .decay = 0.004, .release = 0.008, .cutoff = 3000, .seed = 0xc1c});
}

// The music's tempo: 96 beats a minute, four beats a bar.
constexpr double kBeat = 60.0 / 96.0;
constexpr double kBar = 4 * kBeat;

// Four bars of soft chords at 96 beats a minute (Cmaj7, Am7, Fmaj7, G6): a pad
// detuned left against right, a bass note per bar and a quiet plucked
// arpeggio. Tails of the last bar wrap onto the first, so the loop is seamless.
void Music(Canvas& c) {
  struct Chord {
    double bass;
    std::array<double, 3> pad;
  };
  const std::array<Chord, 4> chords{{
      {kC3, {kE4, kG4, kB4}},
      {kA2, {kE4, kG4, kC5}},
      {kF2, {kA3, kC4, kE4}},
      {kG2, {kB3, kD4, kE4}},
  }};
  constexpr std::array<int, 8> kArp{0, 1, 2, 1, 0, 2, 1, 2};
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const Chord& chord = chords[bar];
    const double at = kBar * static_cast<double>(bar);
    c.Add(Tone{.start = at,
               .length = 2.4,
               .freq = chord.bass,
               .amp = 0.5,
               .attack = 0.03,
               .decay = 1.0,
               .release = 0.5,
               .partials = {{1, 1}, {2, 0.3}}});
    for (double note : chord.pad) {
      for (double side : {-1.0, 1.0}) {
        c.Add(Tone{.start = at,
                   .length = kBar + 0.8,
                   .freq = note * (1.0 + 0.0015 * side),
                   .amp = 0.22,
                   .attack = 0.35,
                   .decay = 6.0,
                   .release = 0.9,
                   .pan = 0.6 * side,
                   .partials = {{1, 1}, {2, 0.12}}});
      }
    }
    for (std::size_t step = 0; step < kArp.size(); ++step) {
      c.Add(Tone{.start = at + kBeat / 2 * static_cast<double>(step),
                 .length = 0.6,
                 .freq = 2 * chord.pad[static_cast<std::size_t>(kArp[step])],
                 .amp = 0.16,
                 .attack = 0.005,
                 .decay = 0.22,
                 .release = 0.12,
                 .pan = step % 2 ? 0.3 : -0.3,
                 .partials = {{1, 1}, {2, 0.15}}});
    }
  }
}

// What a clip is before it is made: its shape (known at once) and how to
// draw it.
struct Recipe {
  std::string_view name;
  double seconds;
  int channels;
  bool loop;
  float peak;
  void (*draw)(Canvas&);
};

constexpr std::array<Recipe, 13> kRecipes{{
    {"match", 0.3, 1, false, 0.42f, Match},
    {"fuze", 0.6, 1, false, 0.45f, Fuze},
    {"success", 1.05, 1, false, 0.4f, Success},
    {"fail", 0.8, 1, false, 0.35f, Fail},
    {"finger_down", 0.06, 1, false, 0.22f, FingerDown},
    {"finger_up", 0.05, 1, false, 0.15f, FingerUp},
    {"snap", 0.03, 1, false, 0.18f, Snap},
    {"level_end", 1.1, 1, false, 0.35f, LevelEnd},
    {"stuck", 0.2, 1, false, 0.3f, Stuck},
    {"check_goal", 0.75, 1, false, 0.38f, CheckGoal},
    {"refuse", 0.24, 1, false, 0.2f, Refuse},
    {"button_click", 0.035, 1, false, 0.14f, ButtonClick},
    {"music", 4 * kBar, 2, true, 0.22f, Music},
}};

std::vector<float> Make(const Recipe& r, std::stop_token stop) {
  Canvas c(r.seconds, r.channels, r.loop, std::move(stop));
  r.draw(c);
  return c.Finish(r.peak);
}

constexpr auto kNames = [] {
  std::array<std::string_view, kRecipes.size()> names{};
  for (std::size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
  return names;
}();

}  // namespace

AudioClipPtr SynthesizeClip(std::string_view name) {
  // Clips are immutable and the same every time: one per process, so its
  // samples are made at most once however many runtimes play it.
  static std::mutex mutex;
  static std::map<std::string, AudioClipPtr, std::less<>> clips;
  std::lock_guard lock(mutex);
  if (auto it = clips.find(name); it != clips.end()) return it->second;
  for (const Recipe& r : kRecipes) {
    if (r.name != name) continue;
    auto clip = std::make_shared<const AudioClip>(std::string(name), r.channels, Canvas::FramesFor(r.seconds),
                                                  [&r](std::stop_token stop) { return Make(r, std::move(stop)); });
    return clips.emplace(std::string(name), std::move(clip)).first->second;
  }
  return nullptr;
}

std::span<const std::string_view> SynthesizedClipNames() { return kNames; }

}  // namespace engine
