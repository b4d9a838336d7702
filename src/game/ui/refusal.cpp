/*
 * Answers a refused press with a sound and an optional line, skipping either when the world holds
 * no such component.
 */
#include "game/ui/refusal.h"

#include "engine/core/world.h"
#include "game/ui/refusal_notice.h"
#include "game/ui/sound_manager.h"

void AnswerRefusal(engine::World& world, const std::string& reason) {
  if (auto* sounds = world.FindFirstObjectOfType<SoundManager>()) sounds->PlaySound(SoundTypes::Refuse);
  if (reason.empty()) return;
  if (auto* notice = world.FindFirstObjectOfType<RefusalNotice>()) notice->Say(reason);
}
