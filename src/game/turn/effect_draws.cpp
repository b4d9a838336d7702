/*
 * Tallies the random draws of the board's effects. Each match colour gets its own destroy burst
 * plus a sparkle shared by all colours; a fuze shot gets the sum of its sparks; the shake travels
 * along as settings, not as a count.
 */
#include "game/turn/effect_draws.h"

#include "engine/particles/particle_burst.h"
#include "game/board/item_tables.h"
#include "game/board/wrapper_container_item.h"
#include "game/turn/fuze_prefab.h"

engine::ShakeSettings BoardShake() {
  engine::ShakeSettings settings;
  settings.duration = 0.5f;
  settings.strength = {1, 1, 1};
  settings.vibrato = 40;
  settings.randomness = 120;
  settings.fadeOut = false;
  settings.mode = engine::ShakeRandomness::Harmonic;
  return settings;
}

board_rules::EffectDraws GameEffectDraws() {
  board_rules::EffectDraws draws;
  const int sparkle = engine::RandomDrawsOf(StartExplodeEffect());
  const auto table = LoadWrapperDestroyParticles();
  for (int colour = 0; colour < board_rules::kMatchColourCount; ++colour) {
    const auto index = static_cast<std::size_t>(colour);
    // Without the table, or for a colour past its end, the burst counts 0 and only the sparkle's
    // draws remain.
    const int burst =
        table && index < table->ParticleSystems.size() ? engine::RandomDrawsOf(table->ParticleSystems[index]) : 0;
    // Pushed in colour order, so the position in the list is the colour id.
    draws.perClearedColour.push_back(burst + sparkle);
  }
  // Both fuze directions throw the same sparks, turned.
  for (const engine::ParticleEffect& effect : FuzeSparks(true)) draws.perFuzeFire += engine::RandomDrawsOf(effect);
  draws.shake = BoardShake();
  return draws;
}
