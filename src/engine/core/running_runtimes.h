#pragma once
// Which runtimes are running, by serial (Services::serial). Something a
// runtime lent its services to, and that may outlive it (a wrapper held
// statically), asks here before it calls into them again.
#include <cstdint>

namespace engine {

// The runtime notes its own start and end.
void NoteRuntimeStarted(std::uint64_t serial);
void NoteRuntimeEnded(std::uint64_t serial);
// False for 0 (no runtime) and for a runtime that has ended.
bool RuntimeRunning(std::uint64_t serial);

}  // namespace engine
