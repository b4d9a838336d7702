/*
 * Subscribes to a clickable's accepted and refused events and answers them with a click sound or a
 * shake. Update polls the pressed state for the sink and runs the shake's countdown. Sink and
 * shake each save the resting scale or offset when they begin and put it back when they end, so
 * neither may save while it is already running. RefusePress brings in refusals decided by other
 * code.
 */
#include "game/ui/press_answer.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/refusal.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr float kShakeReach = 16;  // reference pixels
constexpr float kShakeSwings = 3;  // left-right swings in one shake
constexpr float kSunkScale = 0.94f;

}  // namespace

void PressAnswer::Awake() {
  auto* clickable = gameObject().GetComponent<engine::Clickable>();
  if (!clickable) return;
  clickable_ = clickable;
  // The callbacks hold a weak handle, so one that outlives the component does nothing.
  engine::Handle<PressAnswer> self(this);
  // The tick plays before the button's own action, which may mute the sound.
  clickId_ = clickable->onAccepted.Add([self] {
    PressAnswer* answer = self.get();
    if (!answer) return;
    if (auto* sounds = answer->gameObject().world().FindFirstObjectOfType<SoundManager>())
      sounds->PlaySound(SoundTypes::ButtonClick);
  });
  refusedId_ = clickable->onRefused.Add([self] {
    if (PressAnswer* answer = self.get()) answer->Refuse(answer->reason ? answer->reason() : std::string());
  });
}

void PressAnswer::OnDestroy() {
  if (engine::Clickable* c = clickable_.get()) {
    c->onAccepted.Remove(clickId_);
    c->onRefused.Remove(refusedId_);
  }
}

void PressAnswer::OnDisable() {
  // Before the early return, so that a held button gets its scale back even when it is not
  // shaking.
  Sink(false);
  if (!shaking()) return;
  shakeLeft_ = 0;
  if (auto* rect = gameObject().GetComponent<engine::UIRect>()) rect->anchoredPosition = rest_;
}

void PressAnswer::Refuse(const std::string& why) {
  auto* rect = gameObject().GetComponent<engine::UIRect>();
  // A second refusal during a shake must not take the shifted offset for the rest; it only
  // restarts the countdown.
  if (rect && !shaking()) rest_ = rect->anchoredPosition;
  shakeLeft_ = kShakeSeconds;
  AnswerRefusal(gameObject().world(), why);
}

void PressAnswer::Update() {
  const engine::Clickable* clickable = clickable_.get();
  Sink(clickable && clickable->pressed());
  if (!shaking()) return;
  auto* rect = gameObject().GetComponent<engine::UIRect>();
  shakeLeft_ -= services().time->unscaledDeltaTime;
  if (!rect) return;
  if (shakeLeft_ <= 0) {
    shakeLeft_ = 0;
    rect->anchoredPosition = rest_;
    return;
  }
  // A damped swing that starts and ends at rest.
  const float done = 1 - shakeLeft_ / kShakeSeconds;
  // At done = 1/12 the sine is 1 and the offset 16 * 11/12, about 14.7 pixels to the right; at
  // done = 1 both factors reach zero.
  const float swing = std::sin(2 * std::numbers::pi_v<float> * kShakeSwings * done);
  rect->anchoredPosition = {rest_.x + kShakeReach * swing * (1 - done), rest_.y};
}

void PressAnswer::Sink(bool pressed) {
  // Acting on changes only keeps the sunk scale from being saved as the rest.
  if (pressed == sunk_) return;
  sunk_ = pressed;
  engine::GameObject& o = gameObject();
  if (pressed) {
    restScale_ = o.localScale();
    sunkScale_ = {restScale_.x * kSunkScale, restScale_.y * kSunkScale, restScale_.z};
    o.SetLocalScale(sunkScale_);
  } else if (o.localScale() == sunkScale_) {
    // Only undone if nothing else (a pop-in, a hide) has scaled it since.
    o.SetLocalScale(restScale_);
  }
}

PressAnswer& AnswerPresses(engine::Clickable& button) {
  // A second call returns the same component, so a button does not tick twice per press.
  if (auto* existing = button.gameObject().GetComponent<PressAnswer>()) return *existing;
  return button.gameObject().AddComponent<PressAnswer>();
}

void RefusePress(engine::Clickable* button, const std::string& why) {
  if (!button) return;
  if (auto* answer = button->gameObject().GetComponent<PressAnswer>())
    answer->Refuse(why);
  else
    AnswerRefusal(button->gameObject().world(), why);
}
