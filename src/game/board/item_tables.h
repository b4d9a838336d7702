#pragma once
// The item tables, data assets loaded by resource name from assets/<Name>.json:
// the tint of each colour id, the sprite set of each colour id (one sprite per
// item layer), and the burst effect of each colour id.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/sprite.h"

namespace engine {
class Resources;
}

struct WrapperColor {
  std::vector<engine::Color> Colors;
};

struct WrapperDragItemSprites {
  std::vector<engine::Sprite> SpriteList;
};

struct WrapperAllDragItemSprites {
  std::vector<WrapperDragItemSprites> WrapperDragItemSpritesList;
};

struct WrapperDestroyParticles {
  std::vector<engine::ParticleEffect> ParticleSystems;
};

// Loaded once per set of resources (a runtime's) and shared; an empty table (with one log line naming
// the file) when the asset is missing or malformed.
std::shared_ptr<const WrapperColor> LoadWrapperColor(engine::Resources& resources);
std::shared_ptr<const WrapperAllDragItemSprites> LoadWrapperAllDragItemSprites(engine::Resources& resources);
std::shared_ptr<const WrapperDestroyParticles> LoadWrapperDestroyParticles(engine::Resources& resources);
