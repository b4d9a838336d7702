#pragma once
// Haptic presets with a global switch. Every preset asked for is recorded in
// order (for tests and scripted play), played or not.
#include <cstdint>
#include <optional>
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
  // Whether the device can vibrate is the backend's answer, unless
  // `vibration` gives one (tests without a backend choose it this way).
  // Without either, vibration reads as unsupported. Nothing vibrates without
  // a backend.
  explicit Haptics(Backend* backend = nullptr, std::optional<bool> vibration = {})
      : backend_(backend), vibration_(vibration) {}

  // Vibrates when the switch is on and the device can.
  void Play(HapticPreset preset);
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }
  bool SupportsVibration() const;

  const std::vector<HapticRecord>& records() const { return records_; }
  std::vector<HapticRecord> TakeRecords();

 private:
  Backend* backend_;
  std::optional<bool> vibration_;
  bool enabled_ = true;
  std::vector<HapticRecord> records_;
};

}  // namespace engine
