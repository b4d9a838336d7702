#pragma once
// Haptic presets with a global switch. Every preset asked for is recorded in
// order (for tests and scripted play), played or not.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Backend;

enum class HapticPreset { LightImpact, MediumImpact, Success, Failure };

// "LightImpact", "MediumImpact", "Success", "Failure".
std::string_view HapticPresetName(HapticPreset preset);

struct HapticRecord {
  HapticPreset preset = HapticPreset::LightImpact;
  bool played = false;         // the switch was on
  std::uint64_t sequence = 0;  // NextFeedbackSequence() at the time
};

class Haptics {
 public:
  // Without a backend nothing vibrates and vibration reads as unsupported.
  explicit Haptics(Backend* backend = nullptr) : backend_(backend) {}

  // Vibrates when the switch is on and the device can.
  void Play(HapticPreset preset);
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }
  bool SupportsVibration() const;

  const std::vector<HapticRecord>& records() const { return records_; }
  std::vector<HapticRecord> TakeRecords();

 private:
  Backend* backend_;
  bool enabled_ = true;
  std::vector<HapticRecord> records_;
};

}  // namespace engine
