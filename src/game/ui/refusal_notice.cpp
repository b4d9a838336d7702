/*
 * Shows a line on a card, then fades and hides it as the countdown left_ runs out. Say restarts
 * the countdown at any time; the component sits on the root, not on the card it switches off.
 */
#include "game/ui/refusal_notice.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/ui/interface_parts.h"

void RefusalNotice::Say(const std::string& text) {
  if (engine::Text* t = line.get()) t->text = text;
  if (engine::GameObject* c = card.get()) c->SetActive(true);
  left_ = kShowSeconds;
  SetAlpha(1);
}

const std::string& RefusalNotice::text() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  const engine::Text* t = line.get();
  return t ? t->text : kNone;
}

void RefusalNotice::Update() {
  if (left_ <= 0) return;
  left_ -= services().time->unscaledDeltaTime;
  if (left_ <= 0) {
    left_ = 0;
    if (engine::GameObject* c = card.get()) c->SetActive(false);
    return;
  }
  // Full strength until the last 0.4 seconds, so for 1.4 of the 1.8; with 0.2 left the alpha is
  // 0.5.
  SetAlpha(std::min(1.f, left_ / kFadeSeconds));
}

void RefusalNotice::SetAlpha(float alpha) {
  // Scaled by the pill's built alpha, so its full strength is 0.94.
  if (engine::Image* b = background.get()) b->color.a = backgroundAlpha_ * alpha;
  if (engine::Text* t = line.get()) t->color.a = alpha;
}

RefusalNotice& BuildRefusalNotice(engine::GameObject& parent, engine::Vec2 centre) {
  using namespace interface_parts;
  constexpr engine::Color kPill{0.09f, 0.1f, 0.15f, 0.94f};
  engine::GameObject& root =
      Element(parent, "RefusalNotice", {.anchor = {0.5f, 0}, .position = centre, .size = {0, 0}});
  auto& notice = root.AddComponent<RefusalNotice>();
  engine::GameObject& card = Element(root, "Card", {.size = {820, 104}});
  notice.background = &AddImage(card, Rounded(0.5f), kPill);
  notice.backgroundAlpha_ = kPill.a;
  notice.line = &Label(card, "Line", "", {.size = {780, 90}}, 44, engine::Color::Hex(0xffd27a), true);
  card.SetActive(false);
  notice.card = &card;
  return notice;
}
