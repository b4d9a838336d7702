/*
 * Colours the entry band and its dashes, calm at rest and pulsing while a warning is on.
 * SetWarning switches the state, Update advances the pulse clock, and both redraw through Show.
 */
#include "game/board/entry_band.h"

#include <cmath>

#include "engine/core/time.h"

namespace {

constexpr engine::Color kCalm = engine::Color::Hex(0xd04a5a).WithAlpha(0.13f);
constexpr engine::Color kAlarm = engine::Color::Hex(0xff4d5e).WithAlpha(0.5f);
constexpr engine::Color kDashCalm = engine::Color::Hex(0xd04a5a).WithAlpha(0.45f);
constexpr engine::Color kDashAlarm = engine::Color::Hex(0xff6b78);
constexpr double kPulsesPerSecond = 1.6;

}  // namespace

void EntryBand::SetWarning(bool warning) {
  // A repeated warning keeps the running pulse; only a new one starts again from the bright end.
  if (warning && !_warning) _pulseSeconds = 0;
  _warning = warning;
  Show();
}

void EntryBand::Update() {
  if (!_warning) return;
  // Real time, so the band keeps pulsing under the paused settings panel.
  _pulseSeconds += services().time->unscaledDeltaTime;
  Show();
}

void EntryBand::Show() {
  // 0 at rest, swinging between 0 and 1 while warning (starting bright).
  const float level =
      _warning ? static_cast<float>(0.5 + 0.5 * std::cos(_pulseSeconds * kPulsesPerSecond * 360 * engine::kDegToRad))
               : 0.f;
  // At 1.6 pulses a second, level is 1 at 0 s and 0 at 0.3125 s, so the glow swings between full
  // alarm and 0.35 of the way there.
  if (engine::SpriteRenderer* glow = _glow.get())
    glow->color = engine::Lerp(kCalm, kAlarm, _warning ? 0.35f + 0.65f * level : 0.f);
  for (const auto& dash : _dashes)
    if (engine::SpriteRenderer* d = dash.get())
      d->color = _warning ? engine::Lerp(kDashCalm, kDashAlarm, 0.5f + 0.5f * level) : kDashCalm;
}
