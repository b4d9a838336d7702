#pragma once
// A small scene that shows the platform at work: sprites, a particle burst,
// text and a button that reacts to clicks.
#include "engine/core/world.h"

namespace blockfuze::app {
void BuildShowcaseScene(engine::World& world);
}
