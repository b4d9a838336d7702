/*
 * Records each haptic request and passes it to the backend as a single pulse when the switch is on
 * and vibration is supported. The record is made first, so muted requests are kept too.
 */
#include "engine/services/haptics.h"

#include "engine/core/backend.h"
#include "engine/services/feedback_sequence.h"

namespace engine {
namespace {
// Single pulses; stronger outcomes last longer so they read differently.
int DurationMs(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::LightImpact:
      return 10;
    case HapticPreset::MediumImpact:
      return 20;
    case HapticPreset::Success:
      return 40;
    case HapticPreset::Failure:
      return 60;
  }
  return 0;
}
}  // namespace

std::string_view HapticPresetName(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::LightImpact:
      return "LightImpact";
    case HapticPreset::MediumImpact:
      return "MediumImpact";
    case HapticPreset::Success:
      return "Success";
    case HapticPreset::Failure:
      return "Failure";
  }
  return "";
}

void Haptics::Play(HapticPreset preset) {
  // Stores the switch's state, not whether the device vibrated: with the switch on and no backend,
  // the record still says played.
  records_.push_back({preset, enabled_, NextFeedbackSequence()});
  if (enabled_ && backend_ && SupportsVibration()) backend_->Vibrate(DurationMs(preset));
}

bool Haptics::SupportsVibration() const {
  // An explicit answer wins over the backend, even when it is false.
  if (vibration_) return *vibration_;
  return backend_ && backend_->SupportsVibration();
}

std::vector<HapticRecord> Haptics::TakeRecords() {
  std::vector<HapticRecord> taken;
  taken.swap(records_);
  return taken;
}

}  // namespace engine
