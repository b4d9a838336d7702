#pragma once
// The tile template: a Tile with a subtle cell sprite under the items. The
// scene hands it to GridManager::_tilePrefab.
#include "engine/core/world.h"

engine::Prefab MakeTilePrefab();
