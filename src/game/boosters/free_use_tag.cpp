/*
 * Turns the booster's stored use value into the face's visibility; an unset face or out-of-range
 * booster changes nothing.
 */
#include "game/boosters/free_use_tag.h"

#include "engine/prefs/preferences.h"
#include "game/boosters/booster_keys.h"

void FreeUseTag::Update() {
  engine::GameObject* f = face.get();
  if (!f || booster < 0 || booster >= boosters::kBoosterCount) return;
  const bool free = boosters::NextUseIsFree(services().prefs->GetInt(boosters::kUseKeys[booster]));
  if (f->activeSelf() != free) f->SetActive(free);
}
