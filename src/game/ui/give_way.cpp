/*
 * Polls the panel on every update and touches the card and content only when its visibility flips.
 */
#include "game/ui/give_way.h"

void GiveWay::Update() {
  const engine::GameObject* p = panel.get();
  const bool away = p && p->activeInHierarchy();
  if (away == away_) return;
  away_ = away;
  if (engine::Image* c = card.get()) c->visible = !away;
  for (const auto& handle : content)
    if (engine::GameObject* o = handle.get()) o->SetActive(!away);
}
