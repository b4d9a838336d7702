/*
 * Keeps one process-wide world pointer. Whoever swaps a world in must hold the returned one to put
 * it back later.
 */
#include "engine/core/running_world.h"

#include "engine/core/world.h"

namespace engine {
namespace {
World* running = nullptr;
}  // namespace

World* RunningWorld() { return running; }

const Services& RunningServices() {
  static const Services kNone{};
  return running ? running->services() : kNone;
}

World* SetRunningWorld(World* world) {
  World* const previous = running;
  running = world;
  return previous;
}

}  // namespace engine
