#include "engine/audio/clip_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/stop_token.h"
#include "engine/audio/synth_kit.h"

namespace engine {
namespace {

using synth::Canvas;
using synth::Noise;
using synth::Tone;

// Equal-tempered pitches used below (Hz).
constexpr double kC4 = 261.63, kE4 = 329.63, kG4 = 392.00;
constexpr double kC5 = 523.25, kE5 = 659.25, kG5 = 783.99, kB5 = 987.77;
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

// A hammer's knock: a low thump that drops in pitch, the crack of the blow,
// a short metallic ring, and the crumble of pieces coming apart.
void Hammer(Canvas& c) {
  c.Add(Tone{.length = 0.2,
             .freq = 170,
             .freqEnd = 70,
             .amp = 1.0,
             .attack = 0.002,
             .decay = 0.05,
             .release = 0.06,
             .partials = {{1, 1}, {2.3, 0.3}}});
  c.Add(Noise{.length = 0.09,
              .amp = 0.8,
              .attack = 0.001,
              .decay = 0.02,
              .release = 0.04,
              .cutoff = 4000,
              .cutoffEnd = 1200,
              .seed = 0x4a33});
  c.Add(Tone{.start = 0.004,
             .length = 0.34,
             .freq = 640,
             .amp = 0.22,
             .attack = 0.002,
             .decay = 0.07,
             .release = 0.1,
             .partials = {{1, 1}, {2.76, 0.5}, {5.4, 0.25}}});
  const std::array<double, 4> bits{0.07, 0.11, 0.16, 0.22};
  for (std::size_t i = 0; i < bits.size(); ++i) {
    c.Add(Noise{.start = bits[i],
                .length = 0.035,
                .amp = 0.32 - 0.05 * static_cast<double>(i),
                .attack = 0.001,
                .decay = 0.008,
                .release = 0.015,
                .cutoff = 2600,
                .seed = 0xb175u + static_cast<std::uint32_t>(i)});
  }
}

// A panel opening: a soft rising swish into two plucked notes a fourth apart.
void PanelOpen(Canvas& c) {
  c.Add(Noise{
      .length = 0.24, .amp = 0.45, .attack = 0.09, .release = 0.12, .cutoff = 500, .cutoffEnd = 4500, .seed = 0x0be7});
  c.Add(Tone{.start = 0.07,
             .length = 0.2,
             .freq = kG5,
             .amp = 0.5,
             .attack = 0.003,
             .decay = 0.06,
             .release = 0.06,
             .partials = {{1, 1}, {2, 0.2}}});
  c.Add(Tone{.start = 0.13,
             .length = 0.21,
             .freq = kC6,
             .amp = 0.65,
             .attack = 0.003,
             .decay = 0.07,
             .release = 0.08,
             .partials = {{1, 1}, {2, 0.2}}});
}

// The music's tempo: 96 beats a minute, four beats a bar.
constexpr double kBeat = 60.0 / 96.0;
constexpr double kBar = 4 * kBeat;

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// One bar of the music: its chord and what plays over it.
struct MusicBar {
  int bass;                // MIDI note
  std::array<int, 3> pad;  // MIDI notes, low to high
  int arp = -1;            // pattern of plucked eighths over the pad, -1 none
  int melody = -1;         // phrase bar, -1 none
  bool walk = false;       // the bass plays root and fifth
  bool shaker = false;     // soft off-beat noise
  bool bells = false;      // slow bells on the chord's top note
  bool softPad = false;    // a slower, quieter pad
};

// Notes of the tune: (beat, MIDI note, beats long) per bar.
struct MelodyNote {
  double beat;
  int note;
  double beats;
};
using MelodyBar = std::array<MelodyNote, 4>;
constexpr MelodyNote kRest{0, 0, 0};
constexpr std::array<MelodyBar, 12> kMelody{{
    // Over Dm7, G7, Em7, Am7.
    {{{0, 81, 1.5}, {1.5, 79, 0.5}, {2, 76, 1}, {3, 74, 1}}},
    {{{0, 74, 1}, {1, 79, 1}, {2, 81, 1.5}, {3.5, 79, 0.5}}},
    {{{0, 79, 2}, {2, 76, 1}, {3, 74, 1}, kRest}},
    {{{0, 76, 1}, {1, 79, 0.5}, {1.5, 81, 2.5}, kRest}},
    // Over Cmaj7, Em7, Fmaj7, G.
    {{{0, 76, 1}, {1, 79, 1}, {2, 84, 2}, kRest}},
    {{{0, 83, 1.5}, {1.5, 81, 0.5}, {2, 79, 2}, kRest}},
    {{{0, 81, 1}, {1, 84, 1}, {2, 81, 1}, {3, 77, 1}}},
    {{{0, 79, 1}, {1, 76, 1}, {2, 74, 2}, kRest}},
    // Over Fmaj7, G6, Em7, Am7: fewer notes, longer.
    {{{0, 81, 2}, {2, 84, 2}, kRest, kRest}},
    {{{0, 83, 2}, {2, 79, 2}, kRest, kRest}},
    {{{0, 79, 1}, {1, 76, 1}, {2, 74, 2}, kRest}},
    {{{0, 76, 3}, {3, 79, 1}, kRest, kRest}},
}};

constexpr std::array<std::array<int, 8>, 3> kArps{{
    {0, 1, 2, 1, 0, 2, 1, 2},
    {2, 1, 0, 1, 2, 1, 0, 1},
    {0, 1, 2, 0, 1, 2, 0, 1},
}};

constexpr std::size_t kMusicBars = 26;

// 26 bars, 65 seconds before it comes round again: an opening of pad and
// bells, the chords with a plucked arpeggio, a tune over new chords and over
// the first ones, a quiet bridge, the tune once more, and two bars that lead
// back to the top (Dm7, G6 into Cmaj7), so the loop comes round as a cadence.
std::array<MusicBar, kMusicBars> MusicBars() {
  const std::array<int, 3> cmaj7{64, 67, 71}, am7{64, 67, 72}, fmaj7{57, 60, 64}, g6{59, 62, 64};
  const std::array<int, 3> em7{62, 67, 71}, g{59, 62, 67}, dm7{65, 69, 72}, g7{62, 65, 71}, em7b{59, 62, 67},
      am7b{60, 64, 67}, fmaj7b{60, 64, 69}, dm7b{57, 60, 65}, dm7c{60, 65, 69};
  return {{
      // Opening: a soft pad and bells.
      {.bass = 48, .pad = cmaj7, .bells = true, .softPad = true},
      {.bass = 45, .pad = am7, .bells = true, .softPad = true},
      {.bass = 41, .pad = fmaj7, .bells = true, .softPad = true},
      {.bass = 43, .pad = g6, .bells = true, .softPad = true},
      // The chords with the arpeggio.
      {.bass = 48, .pad = cmaj7, .arp = 0},
      {.bass = 45, .pad = am7, .arp = 0},
      {.bass = 41, .pad = fmaj7, .arp = 0},
      {.bass = 43, .pad = g6, .arp = 0},
      // The tune over new chords.
      {.bass = 50, .pad = dm7, .arp = 1, .melody = 0, .walk = true, .shaker = true},
      {.bass = 43, .pad = g7, .arp = 1, .melody = 1, .walk = true, .shaker = true},
      {.bass = 52, .pad = em7, .arp = 1, .melody = 2, .walk = true, .shaker = true},
      {.bass = 45, .pad = am7, .arp = 1, .melody = 3, .walk = true, .shaker = true},
      // The tune over the first chords.
      {.bass = 48, .pad = cmaj7, .arp = 2, .melody = 4, .shaker = true},
      {.bass = 40, .pad = em7, .arp = 2, .melody = 5, .shaker = true},
      {.bass = 41, .pad = fmaj7, .arp = 2, .melody = 6, .shaker = true},
      {.bass = 43, .pad = g, .arp = 2, .melody = 7, .shaker = true},
      // A quiet bridge.
      {.bass = 41, .pad = fmaj7b, .bells = true, .softPad = true},
      {.bass = 40, .pad = em7b, .bells = true, .softPad = true},
      {.bass = 38, .pad = dm7b, .bells = true, .softPad = true},
      {.bass = 43, .pad = g6, .bells = true, .softPad = true},
      // The tune once more, sparer.
      {.bass = 41, .pad = fmaj7, .arp = 0, .melody = 8, .walk = true, .shaker = true},
      {.bass = 43, .pad = g6, .arp = 0, .melody = 9, .walk = true, .shaker = true},
      {.bass = 40, .pad = em7b, .arp = 0, .melody = 10, .walk = true, .shaker = true},
      {.bass = 45, .pad = am7b, .arp = 0, .melody = 11, .walk = true, .shaker = true},
      // Back to the top.
      {.bass = 38, .pad = dm7c, .arp = 1},
      {.bass = 43, .pad = g6, .arp = 1},
  }};
}

// Soft chords at 96 beats a minute: a pad detuned left against right, a bass
// note (or root and fifth) per bar, and, bar by bar, a plucked arpeggio, a
// bell-like tune with a quiet echo, a soft shaker and slow bells. Tails of the
// last bar wrap onto the first, so the loop is seamless.
void Music(Canvas& c) {
  const std::array<MusicBar, kMusicBars> bars = MusicBars();
  for (std::size_t b = 0; b < bars.size(); ++b) {
    const MusicBar& bar = bars[b];
    const double at = kBar * static_cast<double>(b);
    const auto bass = [&](double start, int note, double length) {
      c.Add(Tone{.start = start,
                 .length = length,
                 .freq = Midi(note),
                 .amp = 0.5,
                 .attack = 0.03,
                 .decay = 1.0,
                 .release = 0.4,
                 .partials = {{1, 1}, {2, 0.3}}});
    };
    if (bar.walk) {
      bass(at, bar.bass, 1.3);
      bass(at + 2 * kBeat, bar.bass + 7, 1.1);
    } else {
      bass(at, bar.bass, 2.4);
    }
    for (int note : bar.pad) {
      for (double side : {-1.0, 1.0}) {
        c.Add(Tone{.start = at,
                   .length = kBar + 0.8,
                   .freq = Midi(note) * (1.0 + 0.0015 * side),
                   .amp = bar.softPad ? 0.17 : 0.22,
                   .attack = bar.softPad ? 0.8 : 0.35,
                   .decay = 6.0,
                   .release = 0.9,
                   .pan = 0.6 * side,
                   .partials = {{1, 1}, {2, 0.12}}});
      }
    }
    if (bar.arp >= 0) {
      const auto& pattern = kArps[static_cast<std::size_t>(bar.arp)];
      for (std::size_t step = 0; step < pattern.size(); ++step) {
        c.Add(Tone{.start = at + kBeat / 2 * static_cast<double>(step),
                   .length = 0.6,
                   .freq = Midi(bar.pad[static_cast<std::size_t>(pattern[step])] + 12),
                   .amp = 0.16,
                   .attack = 0.005,
                   .decay = 0.22,
                   .release = 0.12,
                   .pan = step % 2 ? 0.3 : -0.3,
                   .partials = {{1, 1}, {2, 0.15}}});
      }
    }
    if (bar.melody >= 0) {
      for (const MelodyNote& n : kMelody[static_cast<std::size_t>(bar.melody)]) {
        if (n.note == 0) continue;
        const double start = at + n.beat * kBeat;
        const double length = n.beats * kBeat + 0.3;
        for (const auto& [delay, amp, pan] : {std::tuple{0.0, 0.2, 0.1}, std::tuple{0.75 * kBeat, 0.07, -0.35}}) {
          c.Add(Tone{.start = start + delay,
                     .length = length,
                     .freq = Midi(n.note),
                     .amp = amp,
                     .attack = 0.01,
                     .decay = 0.5,
                     .release = 0.15,
                     .pan = pan,
                     .partials = {{1, 1}, {2, 0.3}, {3, 0.08}}});
        }
      }
    }
    if (bar.shaker) {
      for (int step = 0; step < 8; ++step) {
        const bool backbeat = step == 2 || step == 6;
        if (step % 2 == 0 && !backbeat) continue;
        c.Add(Noise{.start = at + kBeat / 2 * step,
                    .length = 0.06,
                    .amp = backbeat ? 0.07 : 0.045,
                    .attack = 0.003,
                    .decay = 0.015,
                    .release = 0.025,
                    .cutoff = 7000,
                    .pan = step % 4 == 1 ? -0.4 : 0.4,
                    .seed = 0x5a4e + static_cast<std::uint32_t>(b * 8 + static_cast<std::size_t>(step))});
      }
    }
    if (bar.bells) {
      for (int beat : {0, 2}) {
        if (beat == 2 && b < 4) continue;  // the opening rings once a bar, the bridge twice
        c.Add(Tone{.start = at + beat * kBeat,
                   .length = 1.6,
                   .freq = Midi(bar.pad[2] + 12),
                   .amp = 0.1,
                   .attack = 0.004,
                   .decay = 0.45,
                   .release = 0.3,
                   .pan = beat == 0 ? 0.25 : -0.25,
                   .partials = {{1, 1}, {2.76, 0.15}, {5.4, 0.05}}});
      }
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

// Each clip's peak is its level in the game's mix, set against the others:
// one clear's matches (several at once add up, see Mixer), a fuze blast, the
// jingles and the music under them sit together with room to spare, and the
// mix's limiter takes what is left of the biggest pile-ups.
constexpr std::array<Recipe, 15> kRecipes{{
    {"match", 0.3, 1, false, 0.3f, Match},
    {"fuze", 0.6, 1, false, 0.42f, Fuze},
    {"success", 1.05, 1, false, 0.36f, Success},
    {"fail", 0.8, 1, false, 0.32f, Fail},
    {"finger_down", 0.06, 1, false, 0.18f, FingerDown},
    {"finger_up", 0.05, 1, false, 0.13f, FingerUp},
    {"snap", 0.03, 1, false, 0.15f, Snap},
    {"level_end", 1.1, 1, false, 0.3f, LevelEnd},
    {"stuck", 0.2, 1, false, 0.26f, Stuck},
    {"check_goal", 0.75, 1, false, 0.32f, CheckGoal},
    {"refuse", 0.24, 1, false, 0.17f, Refuse},
    {"button_click", 0.035, 1, false, 0.12f, ButtonClick},
    {"hammer", 0.4, 1, false, 0.4f, Hammer},
    {"panel_open", 0.34, 1, false, 0.22f, PanelOpen},
    {"music", kMusicBars* kBar, 2, true, 0.2f, Music},
}};

// Frames drawn at a time: 5.9 s, 4 MB of doubles for a stereo clip. A longer
// clip is drawn twice, stretch by stretch, once to find its loudest sample and
// once to write it, so the whole of it is never held as doubles.
constexpr std::size_t kStretchFrames = std::size_t{1} << 18;

template <class Sample>
std::vector<Sample> Make(const Recipe& r, const StopToken& stop) {
  const std::size_t frames = Canvas::FramesFor(r.seconds);
  std::vector<Sample> samples;
  if (frames <= kStretchFrames) {
    Canvas c(r.seconds, r.channels, r.loop, stop);
    r.draw(c);
    const double loudest = c.Loudest();
    c.Write(loudest > 0 ? r.peak / loudest : 0.0, samples);
    return samples;
  }
  double loudest = 0;
  for (std::size_t first = 0; first < frames && !stop.stop_requested(); first += kStretchFrames) {
    Canvas c(r.seconds, r.channels, r.loop, stop, first, kStretchFrames);
    r.draw(c);
    loudest = std::max(loudest, c.Loudest());
  }
  const double scale = loudest > 0 ? r.peak / loudest : 0.0;
  for (std::size_t first = 0; first < frames && !stop.stop_requested(); first += kStretchFrames) {
    Canvas c(r.seconds, r.channels, r.loop, stop, first, kStretchFrames);
    r.draw(c);
    c.Write(scale, samples);
  }
  return samples;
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
    auto clip = std::make_shared<const AudioClip>(
        std::string(name), r.channels, Canvas::FramesFor(r.seconds),
        [&r](StopToken stop) { return Make<float>(r, stop); },
        [&r](StopToken stop) { return Make<std::int16_t>(r, stop); });
    return clips.emplace(std::string(name), std::move(clip)).first->second;
  }
  return nullptr;
}

std::span<const std::string_view> SynthesizedClipNames() { return kNames; }

}  // namespace engine
