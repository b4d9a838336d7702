#pragma once
// Draws every active canvas above the world (see ui_tree.h for the order).
#include "engine/core/math.h"

namespace engine {

class World;
class Painter;

void DrawInterface(World& world, Painter& painter, Vec2 screenSize);

}  // namespace engine
