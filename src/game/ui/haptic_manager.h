#pragma once
// Hands a vibration preset to the haptics facility, with no check of its own.
#include "engine/services/haptics.h"

class HapticManager {
 public:
  void Haptic(engine::HapticPreset preset);
};
