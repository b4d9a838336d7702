/*
 * Looks up the current runtime on each call, keeping no haptics reference.
 */
#include "game/ui/haptic_manager.h"

#include "engine/core/runtime.h"

void HapticManager::Haptic(engine::HapticPreset preset) { engine::Runtime::Current().haptics().Play(preset); }
