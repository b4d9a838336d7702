#pragma once
// Where the consent gathering ended.
namespace zu::tarn::plugins::googleads {

enum class TarnConsentStatus {
  None = 0,
  Failed = 1,
  Unknown = 2,
  NotRequired = 3,
  Required = 4,
  Obtained = 5,
  ShowForm = 6
};

// "None", "Failed", "Unknown", "NotRequired", "Required", "Obtained", "ShowForm".
constexpr const char* TarnConsentStatusName(TarnConsentStatus status) {
  constexpr const char* kNames[] = {"None", "Failed", "Unknown", "NotRequired", "Required", "Obtained", "ShowForm"};
  const int i = static_cast<int>(status);
  return i >= 0 && i < 7 ? kNames[i] : "Unknown";
}

}  // namespace zu::tarn::plugins::googleads
