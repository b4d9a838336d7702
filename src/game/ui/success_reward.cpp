#include "game/ui/success_reward.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/ui/confetti.h"

namespace {

constexpr float kCountDelay = 0.25f;  // the panel is seen before the count starts
constexpr float kCountSeconds = 0.9f;

}  // namespace

void SuccessReward::Show(int coins) {
  _coins = std::max(0, coins);
  _seconds = 0;
  Write();
  if (Confetti* confetti = _confetti.get()) confetti->Burst();
}

void SuccessReward::Update() {
  if (_seconds >= kCountDelay + kCountSeconds) return;
  _seconds += services().time->unscaledDeltaTime;
  Write();
}

void SuccessReward::Write() {
  engine::Text* text = _coinsText.get();
  if (!text) return;
  // Eased out: quick at first, settling on the total.
  const float u = std::clamp((_seconds - kCountDelay) / kCountSeconds, 0.f, 1.f);
  const float eased = 1 - (1 - u) * (1 - u) * (1 - u);
  const int shown = u >= 1 ? _coins : static_cast<int>(std::floor(eased * static_cast<float>(_coins)));
  // Appended, not "+" + string: GCC 12 warns falsely (-Wrestrict) on that in Release.
  std::string written = "+";
  written += std::to_string(shown);
  text->text = std::move(written);
}
