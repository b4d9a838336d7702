/*
 * Redraws a burning wick each frame purely from accumulated game time: sizes, turn, alphas and
 * ember places are computed afresh, so no frame builds on the previous picture.
 */
#include "game/turn/fuse_spark.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace {

constexpr float kEmberSeconds = 0.7f;  // one ember's life
constexpr engine::Color kEmber = engine::Color::Hex(0xffc24a);

}  // namespace

void FuseSpark::Update() {
  // Summed as a double so that small frame times still count after a long run; Show narrows it to
  // float.
  _seconds += services().time->deltaTime;
  Show();
}

void FuseSpark::Show() {
  const float t = static_cast<float>(_seconds);
  // Two unrelated beats make the flicker look uneven.
  const float flicker = 0.82f + 0.18f * std::sin(t * 31.f) + 0.12f * std::sin(t * 11.3f);
  if (engine::SpriteRenderer* spark = _spark.get()) {
    spark->size = engine::Vec2{_sparkSize, _sparkSize} * flicker;
    spark->gameObject().SetLocalEulerAngles({0, 0, t * 220.f});
  }
  if (engine::SpriteRenderer* glow = _glow.get()) {
    glow->size = engine::Vec2{_glowSize, _glowSize} * (0.9f + 0.1f * std::sin(t * 7.f));
    glow->color = glow->color.WithAlpha(0.6f + 0.25f * std::sin(t * 9.f));
  }
  for (std::size_t i = 0; i < _embers.size(); ++i) {
    engine::SpriteRenderer* ember = _embers[i].get();
    if (!ember) continue;
    // Spreads the embers evenly over one life: with two, at t = 0.14 the phases are 0.2 and 0.7.
    // The wrap from 1 to 0 is unseen because alpha is 1 - phase.
    const float phase = std::fmod(t / kEmberSeconds + static_cast<float>(i) / static_cast<float>(_embers.size()), 1.f);
    // Up and a little sideways, fading as it goes.
    const float sway = std::sin((phase + static_cast<float>(i)) * 9.f) * 0.25f;
    ember->gameObject().SetLocalPosition({_emberRise.x * phase + sway * _emberRise.y * 0.3f, _emberRise.y * phase, 0});
    ember->color = kEmber.WithAlpha(1 - phase);
  }
}
