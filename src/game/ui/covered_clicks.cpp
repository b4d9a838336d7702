/*
 * Checks the covers each frame: one active in the hierarchy switches the clickables off, and none
 * switches them back on.
 */
#include "game/ui/covered_clicks.h"

#include <algorithm>

void CoveredClicks::Update() {
  const bool covered = std::any_of(covers.begin(), covers.end(), [](const auto& handle) {
    const engine::GameObject* o = handle.get();
    return o && o->activeInHierarchy();
  });
  for (const auto& handle : clickables)
    if (engine::Clickable* c = handle.get(); c && c->enabled() == covered) c->SetEnabled(!covered);
}
