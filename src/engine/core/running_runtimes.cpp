#include "engine/core/running_runtimes.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Never torn down: a wrapper destroyed at the process's exit still asks.
std::vector<std::uint64_t>& Running() {
  static auto* running = new std::vector<std::uint64_t>();
  return *running;
}

}  // namespace

void NoteRuntimeStarted(std::uint64_t serial) { Running().push_back(serial); }

void NoteRuntimeEnded(std::uint64_t serial) { std::erase(Running(), serial); }

bool RuntimeRunning(std::uint64_t serial) {
  const auto& running = Running();
  return serial != 0 && std::find(running.begin(), running.end(), serial) != running.end();
}

}  // namespace engine
