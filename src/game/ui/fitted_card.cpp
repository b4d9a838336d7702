/*
 * Stacks the active rows downwards and sizes the card to them, remembering which were shown so
 * that Update arranges again only when that changes.
 */
#include "game/ui/fitted_card.h"

#include "engine/ui/ui_rect.h"

std::vector<bool> FittedCard::Shown() const {
  std::vector<bool> shown;
  for (const auto& row : rows) shown.push_back(row && row->activeSelf());
  return shown;
}

void FittedCard::Arrange() {
  arrangedFor_ = Shown();
  float y = top;
  bool any = false;
  for (const auto& row : rows) {
    engine::GameObject* o = row.get();
    if (!o || !o->activeSelf()) continue;
    auto* rect = o->GetComponent<engine::UIRect>();
    if (!rect) continue;
    rect->anchoredPosition.y = y;
    y += rect->sizeDelta.y + gap;
    any = true;
  }
  // Takes back the gap after the last row: top 20, gap 10 and rows of 100 and 80 reach 220, then
  // 210.
  if (any) y -= gap;
  if (auto* card = gameObject().GetComponent<engine::UIRect>()) card->sizeDelta.y = y + bottom;
}

void FittedCard::Update() {
  if (Shown() != arrangedFor_) Arrange();
}
