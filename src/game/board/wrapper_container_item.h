#pragma once
// The container templates, a data asset ("WrapperContainerItem"): the shapes
// of the pieces. A template's index in the list is its PrefabID.
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/particles/particle_effect.h"
#include "game/board/board_arrays.h"

class DraggableItemContainer;

struct ContainerItemTemplate {
  int X = 0;   // local column, 0..Width-1
  int Y = 0;   // local row, 0 or below (0 is the shape's top row)
  int ID = 0;  // template colour id
};

struct ContainerTemplate {
  int Width = 1;
  int Height = 1;
  bool IsFuze = false;
  bool FuzeHorizontal = true;  // for fuze templates
  std::vector<ContainerItemTemplate> Items;
};

struct WrapperContainerItem {
  std::vector<ContainerTemplate> DraggableItemContainers;
};

std::shared_ptr<const WrapperContainerItem> LoadWrapperContainerItem();

// The small sparkle every cleared item throws, whatever its colour.
engine::ParticleEffect StartExplodeEffect();

// Builds a container from a template under `parent`, with its items (sprite
// layers, collider, selectable marker) and the neighbour links of the items
// that touch. The container's PrefabID is `prefabId`; it is handed the
// board's arrays, which it registers its items in.
DraggableItemContainer& InstantiateContainer(engine::World& world, const ContainerTemplate& t, int prefabId,
                                             engine::GameObject* parent, engine::Vec3 position,
                                             const BoardArraysRef& board);
