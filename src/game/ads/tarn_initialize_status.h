#pragma once
// Where the ads SDK's initialisation stands.

namespace zu::tarn::plugins::googleads {

enum class TarnInitializeStatus { None = 0, NotInitialized = 1, Success = 2, Failed = 3 };

// The enumerator's own name.
constexpr const char* TarnInitializeStatusName(TarnInitializeStatus status) {
  switch (status) {
    case TarnInitializeStatus::None:
      return "None";
    case TarnInitializeStatus::NotInitialized:
      return "NotInitialized";
    case TarnInitializeStatus::Success:
      return "Success";
    case TarnInitializeStatus::Failed:
      return "Failed";
  }
  return "NotInitialized";
}

}  // namespace zu::tarn::plugins::googleads
