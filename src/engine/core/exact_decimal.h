#pragma once
// Exact conversions between decimal digits and binary floating point, with
// no C library formatting or reading under them: the browser build's
// library has no floating-point to_chars or from_chars, and printf and
// strtod would bring their long-double arithmetic into its download.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::exact_decimal {

// Significant digits (no leading zeros) and the power of ten of the first:
// 0.0125 is {"125", -2}. No digits is zero.
struct Digits {
  std::string digits;
  std::int64_t exponent = 0;
};

// Every digit of a finite `value` > 0 (each binary fraction has a finite
// decimal one), without trailing zeros.
Digits ExactDigits(double value);
// `exact` rounded to `count` significant digits, half to even.
Digits Rounded(const Digits& exact, std::size_t count);

// The nearest value of the type, ties to even, and false when it is past
// the type's largest (`out` infinite) or below half its smallest step
// (`out` zero) while the digits are not all zeros.
bool NearestDouble(const Digits& d, double& out);
bool NearestFloat(const Digits& d, float& out);

}  // namespace engine::exact_decimal
