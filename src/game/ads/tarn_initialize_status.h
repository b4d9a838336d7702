#pragma once
// Where the ads SDK's initialisation stands.

namespace zu::tarn::plugins::googleads {

enum class TarnInitializeStatus { None = 0, NotInitialized = 1, Success = 2, Failed = 3 };

}  // namespace zu::tarn::plugins::googleads
