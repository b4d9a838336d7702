#pragma once
// Floating-point numbers to text and back, the same on every build: the
// shortest text that reads back as the same value, in the layout of
// std::to_chars (fixed or exponent, whichever is shorter, fixed on a tie),
// and whole-text reads in the grammar of std::from_chars. Where the
// standard library has the floating-point conversions they are used; the
// browser build's library has none and takes the portable path, which the
// tests hold to the library's answers.
#include <string>
#include <string_view>

namespace engine {

std::string ShortestText(double value);
std::string ShortestText(float value);

// The digits of the shortest text that reads back as `value` (finite and
// above zero), with no leading or trailing zeros, and the power of ten of
// the first: 0.0125 is {"125", -2}.
struct ShortestDecimal {
  std::string digits;
  int exponent = 0;
};
ShortestDecimal ShortestDigits(double value);

// The whole of `text` as a number ("-1.5", "2e-3", "inf"; no blanks, no
// '+' sign, no hexadecimal). False, leaving `out` as it was, when it is not
// one or lies out of the type's range.
bool ReadNumber(std::string_view text, double& out);
bool ReadNumber(std::string_view text, float& out);

namespace portable {
engine::ShortestDecimal ShortestDigits(double value);
std::string ShortestText(double value);
std::string ShortestText(float value);
bool ReadNumber(std::string_view text, double& out);
bool ReadNumber(std::string_view text, float& out);
}  // namespace portable

}  // namespace engine
