/*
 * Watches the shown state of the direct children each frame and places them anew when it differs
 * from the state noted at the last layout. A changed width or spacing alone triggers nothing.
 */
#include "game/ui/centred_row_layout.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"

bool CentredRowLayout::ShownChanged() const {
  const auto& children = gameObject().children();
  if (children.size() != arrangedFor_.size()) return true;
  for (std::size_t i = 0; i < children.size(); ++i)
    if (children[i]->activeSelf() != arrangedFor_[i]) return true;
  return false;
}

void CentredRowLayout::Update() {
  if (ShownChanged()) Arrange();
}

void CentredRowLayout::Arrange() {
  arrangedFor_.clear();
  for (const engine::GameObject* child : gameObject().children()) arrangedFor_.push_back(child->activeSelf());
  std::vector<engine::UIRect*> shown;
  float total = 0;
  for (engine::GameObject* child : gameObject().children()) {
    auto* rect = child->activeSelf() ? child->GetComponent<engine::UIRect>() : nullptr;
    if (!rect) continue;
    total += rect->sizeDelta.x;
    shown.push_back(rect);
  }
  if (shown.empty()) return;
  total += spacing * static_cast<float>(shown.size() - 1);
  // Widths 100 and 200 with spacing 24 total 324: left starts at -162, the centres land at -112
  // and 62, and the row ends at 162.
  float left = -total / 2;
  for (engine::UIRect* rect : shown) {
    rect->anchorMin.x = rect->anchorMax.x = 0.5f;
    rect->pivot.x = 0.5f;
    rect->anchoredPosition.x = left + rect->sizeDelta.x / 2;
    left += rect->sizeDelta.x + spacing;
  }
}
