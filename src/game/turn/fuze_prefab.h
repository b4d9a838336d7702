#pragma once
// The fuze templates and the parts that make a template's item a fuze: the
// Fuze component, its two halves (each a sprite with a blast part) and its
// particle effects. The container builder calls AttachFuzeParts on the item
// of every fuze template.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/particles/particle_effect.h"
#include "game/board/wrapper_container_item.h"

void AttachFuzeParts(engine::GameObject& itemObject, bool horizontal);
// The sparks a fuze throws along its line as it fires, both ways.
std::vector<engine::ParticleEffect> FuzeSparks(bool horizontal);

// One-item fuze containers (item id 100): [0] vertical, [1] horizontal, the
// tutorial's fuze.
std::vector<ContainerTemplate> DefaultFuzePrefabs();
