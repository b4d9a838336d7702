#pragma once
// The container templates, a data asset ("WrapperContainerItem"), as the
// scene loads them and builds its containers from them.
#include <memory>

#include "engine/core/world.h"
#include "engine/particles/particle_effect.h"
#include "game/board/board_arrays.h"
#include "game/board/container_template.h"

class DraggableItemContainer;

namespace engine {
class Resources;
}

std::shared_ptr<const WrapperContainerItem> LoadWrapperContainerItem(engine::Resources& resources);

// The small sparkle every cleared item throws, whatever its colour.
engine::ParticleEffect StartExplodeEffect();

// Builds a container from a template under `parent`, with its items (sprite
// layers, collider, selectable marker) and the neighbour links of the items
// that touch. The container's PrefabID is `prefabId`; it is handed the
// board's arrays, which it registers its items in.
DraggableItemContainer& InstantiateContainer(engine::World& world, const ContainerTemplate& t, int prefabId,
                                             engine::GameObject* parent, engine::Vec3 position,
                                             const BoardArraysRef& board);
