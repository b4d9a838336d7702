/*
 * Splits each frame's pointer events between the interface and the board. A Down that hits an
 * element is recorded as a press, which keeps that pointer's Move and Up from the board; unowned
 * events queue in board_ until TakeBoardEvents. A click needs Down and Up on the same Clickable.
 * Only the first live system of a world pumps.
 */
#include "engine/ui/ui_event_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/clickable.h"
#include "engine/ui/hit_test.h"

namespace engine {

UIEventSystem* UIEventSystem::Find(World& world) {
  const auto& live = LiveRegistry<UIEventSystem>::In(world);
  return live.empty() ? nullptr : live.front().item;
}

void UIEventSystem::OnEnable() { live_.Join(*this); }

UIEventSystem& UIEventSystem::Ensure(World& world) {
  // An inactive one counts: whoever switched it off meant the interface to be off.
  if (auto* existing = world.FindFirstObjectOfType<UIEventSystem>(true)) return *existing;
  return world.CreateObject("UIEventSystem").AddComponent<UIEventSystem>();
}

std::vector<PointerEvent> UIEventSystem::TakeBoardEvents() {
  std::vector<PointerEvent> out;
  out.swap(board_);
  // Events pumped in an earlier frame are stale and are dropped.
  if (!pumpedThisFrame()) out.clear();
  return out;
}

bool UIEventSystem::pumpedThisFrame() const {
  const Time* time = services().time;
  return time && pumpedFrame_ == time->frameCount;
}

bool UIEventSystem::OwnsPointer(int id) const {
  return std::any_of(presses_.begin(), presses_.end(), [id](const Press& p) { return p.id == id; });
}

void UIEventSystem::Update() {
  if (Find(gameObject().world()) != this) return;
  const Services& rt = services();
  board_.clear();
  pumpedFrame_ = rt.time->frameCount;
  ++pumps_;
  const Vec2 screen = rt.input->screenSize();
  for (const PointerEvent& e : rt.input->TakeEvents()) {
    // A click handler may switch the interface off; the rest of the batch goes with it.
    if (!isActiveAndEnabled()) break;
    switch (e.phase) {
      case PointerPhase::Down:
        Down(e, screen);
        break;
      case PointerPhase::Move:
        if (!OwnsPointer(e.id)) board_.push_back(e);
        break;
      case PointerPhase::Up:
        Up(e, screen);
        break;
    }
  }
}

void UIEventSystem::Down(const PointerEvent& e, Vec2 screenSize) {
  // A repeated Down of a pointer already held is ignored, so holds_ is raised once per press.
  if (OwnsPointer(e.id)) return;
  GameObject* hit = InterfaceHitTest(gameObject().world(), e.screen, screenSize);
  if (!hit) {
    board_.push_back(e);
    return;
  }
  // A hit without a Clickable, such as a blocking image, is recorded too, with no target.
  Press press{e.id, nullptr};
  if (Clickable* c = ClickableOf(*hit)) {
    press.target = c;
    // Remembered because interactable may change before the Up: holds_ must be lowered only if it
    // was raised here.
    press.held = c->CanClick();
    if (press.held) ++c->holds_;
  }
  presses_.push_back(press);
}

void UIEventSystem::Up(const PointerEvent& e, Vec2 screenSize) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.id == e.id; });
  if (it == presses_.end()) {
    board_.push_back(e);
    return;
  }
  Clickable* target = it->target.get();
  const bool held = it->held;
  // Erased before Press runs, since a click handler may disable this system and OnDisable clears
  // presses_.
  presses_.erase(it);
  if (!target) return;
  if (held) --target->holds_;
  GameObject* hit = InterfaceHitTest(gameObject().world(), e.screen, screenSize);
  // Press judges the widget's state at the Up, so one made non-interactable meanwhile raises
  // onRefused.
  if (hit && ClickableOf(*hit) == target) target->Press();
}

void UIEventSystem::OnDisable() {
  live_.Leave();
  // Fingers still down give back their holds, or their widgets would stay pressed.
  for (Press& p : presses_)
    if (Clickable* c = p.target.get(); c && p.held) --c->holds_;
  presses_.clear();
  board_.clear();
}

}  // namespace engine
