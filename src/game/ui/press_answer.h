#pragma once
// How a button of the game answers a press: it sinks a little while a finger
// holds it, ticks when it acts, and when it cannot act now it shakes, plays
// the soft refusal sound and, when it knows why, says so in one line. Visual
// only: it moves its own object's offset and scale on the frame loop's
// unscaled clock, draws from no generator and delays nothing.
#include <string>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/clickable.h"

class PressAnswer : public engine::Component {
 public:
  static constexpr float kShakeSeconds = 0.36f;

  // Why the button cannot act now, asked when a press of it is refused;
  // empty: no line.
  engine::Callback<std::string()> reason;

  // Shake, the refusal sound and `why` (when not empty).
  void Refuse(const std::string& why);
  bool shaking() const { return shakeLeft_ > 0; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;  // a button hidden mid-press or mid-shake comes back at rest
  void OnDestroy() override;

 private:
  void Sink(bool pressed);

  engine::Handle<engine::Clickable> clickable_;
  engine::Event<>::Id clickId_ = 0, refusedId_ = 0;
  float shakeLeft_ = 0;
  engine::Vec2 rest_{};
  bool sunk_ = false;
  engine::Vec3 restScale_{1, 1, 1}, sunkScale_{1, 1, 1};
};

// Adds the answer to the button's object.
PressAnswer& AnswerPresses(engine::Clickable& button);
// Refuses through the button's answer, if it has one.
void RefusePress(engine::Clickable* button, const std::string& why);
