#pragma once
// Haptic presets with a global switch. (Filled in by the services work.)
namespace engine {
class Haptics {};
}  // namespace engine
