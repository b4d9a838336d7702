#pragma once
// The folder of this process's own binary, from which an installed game
// finds the files installed with it.
#include <string>

namespace engine {

// Empty when the system does not say (no /proc, or a browser).
std::string SelfFolder();

}  // namespace engine
