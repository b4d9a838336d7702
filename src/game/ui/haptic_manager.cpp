/*
 * Plays a vibration preset on the current runtime's haptics.
 */
#include "game/ui/haptic_manager.h"

#include "engine/runtime/runtime.h"

void HapticManager::Haptic(engine::HapticPreset preset) { engine::Runtime::Current().haptics().Play(preset); }
