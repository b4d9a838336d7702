#pragma once
// The world of the runtime that is running, for the engine's calls that are
// handed no world: an ownerless delayed call, the main camera, a particle
// burst at a point, a routine started for game code. The runtime makes its
// world the running one while it lives (and gives the place back to the one
// it replaced), so the services below it never need to know the runtime.
#include "engine/core/services.h"

namespace engine {

class World;

// Null when no runtime is running.
World* RunningWorld();
// The running world's services; all empty when no runtime is running.
const Services& RunningServices();
// Makes world the running one; answers the one it replaces.
World* SetRunningWorld(World* world);

}  // namespace engine
