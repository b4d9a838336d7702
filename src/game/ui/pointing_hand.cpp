/*
 * Builds a hand from rounded shapes and, for the bobbing kind, adds a component that rewrites the
 * hand's offset every frame. Awake records the resting offset; Update then works from that rest
 * and a running clock, not from the last frame's position, so the bob cannot drift. BuildHand
 * alone gives a still hand.
 */
#include "game/ui/pointing_hand.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/ui/ui_rect.h"

void PointingHand::Awake() {
  if (const auto* rect = gameObject().GetComponent<engine::UIRect>()) rest_ = rect->anchoredPosition;
}

void PointingHand::Update() {
  auto* rect = gameObject().GetComponent<engine::UIRect>();
  if (!rect) return;
  clock_ += services().time->unscaledDeltaTime;
  float x = rest_.x;
  // Only x follows a target, copied as it is, so hand and targets need matching anchors and parent
  // frames. With no target shown x stays at the rest.
  for (const auto& handle : targets) {
    const engine::GameObject* target = handle.get();
    if (!target || !target->activeSelf()) continue;
    if (const auto* targetRect = target->GetComponent<engine::UIRect>()) x = targetRect->anchoredPosition.x;
    break;
  }
  // Down onto the target and back: the press it asks for.
  const double phase = std::fmod(clock_, static_cast<double>(kBobSeconds)) / kBobSeconds;
  // The cosine makes the wrap seamless: phase 0 gives 0, 0.25 gives 7 and 0.5 the full 14 pixels,
  // then back to 0.
  const float bob = kBobReach * static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase));
  rect->anchoredPosition = {x, pointsDown ? rest_.y + bob : rest_.y - bob};
}

engine::GameObject& BuildHand(engine::GameObject& parent, const std::string& name, const interface_parts::Place& place,
                              bool pointsDown) {
  using namespace interface_parts;
  constexpr engine::Color kSkin = engine::Color::Hex(0xffd9b8);
  constexpr engine::Color kCuff = engine::Color::Hex(0x2f7fe0);
  // Interface y grows downwards: the fingertip's end is y 1 when it points down.
  const float tip = pointsDown ? 1.f : 0.f, wrist = 1 - tip;
  // The sign of y from wrist to fingertip: the palm is shifted by +18 when the hand points down
  // and by -18 when it points up.
  const float towardsTip = pointsDown ? 1.f : -1.f;
  engine::GameObject& hand = Element(parent, name, place);
  AddImage(Element(hand, "Cuff", {.anchor = {0.5f, wrist}, .pivot = {0.5f, wrist}, .size = {64, 22}}), Rounded(0.3f),
           kCuff);
  AddImage(
      Element(hand, "Palm",
              {.anchor = {0.5f, wrist}, .pivot = {0.5f, wrist}, .position = {4, 18 * towardsTip}, .size = {70, 74}}),
      Rounded(0.4f), kSkin);
  AddImage(
      Element(hand, "Finger", {.anchor = {0.5f, tip}, .pivot = {0.5f, tip}, .position = {-10, 0}, .size = {26, 70}}),
      Rounded(0.5f), kSkin);
  engine::Sprite ring = engine::Sprite::Of(engine::SpriteShape::Ring);
  ring.thickness = 0.25f;
  AddImage(
      Element(hand, "Tap",
              {.anchor = {0.5f, tip}, .pivot = {0.5f, 0.5f}, .position = {-10, -6 * towardsTip}, .size = {64, 64}}),
      ring, engine::Color::White());
  return hand;
}

engine::GameObject& BuildPointingHand(engine::GameObject& parent, const std::string& name,
                                      const interface_parts::Place& place, bool pointsDown) {
  engine::GameObject& hand = BuildHand(parent, name, place, pointsDown);
  hand.AddComponent<PointingHand>().pointsDown = pointsDown;
  return hand;
}
