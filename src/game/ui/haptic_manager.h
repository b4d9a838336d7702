#pragma once
// Hands a vibration preset to the haptics facility it was made with, with no
// check of its own.
#include "engine/services/haptics.h"

class HapticManager {
 public:
  explicit HapticManager(engine::Haptics& haptics) : haptics_(haptics) {}
  void Haptic(engine::HapticPreset preset) { haptics_.Play(preset); }

 private:
  engine::Haptics& haptics_;
};
