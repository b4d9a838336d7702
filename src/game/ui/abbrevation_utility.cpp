#include "game/ui/abbrevation_utility.h"

#include <array>
#include <cmath>

#include "engine/core/number_text.h"

namespace zu::tarn::game {
namespace {

struct Abbreviation {
  float threshold;
  const char* suffix;
};

// Sorted by threshold.
constexpr std::array<Abbreviation, 3> kAbbreviations = {{{1000.f, "K"}, {1000000.f, "M"}, {1000000000.f, "B"}}};

// Halves go to the even neighbour, independent of the floating-point mode.
long long RoundHalfToEven(double value) {
  const double lower = std::floor(value);
  const double diff = value - lower;
  long long n = static_cast<long long>(lower);
  if (diff > 0.5 || (diff == 0.5 && n % 2 != 0)) ++n;
  return n;
}

std::string Plain(float number) { return engine::ShortestText(number); }

}  // namespace

std::string AbbrevationUtility::AbbreviateNumber(float number) {
  for (auto it = kAbbreviations.rbegin(); it != kAbbreviations.rend(); ++it) {
    const double t = it->threshold;
    if (std::fabs(number) < t) continue;
    const double r = std::fmod(static_cast<double>(number), t);  // keeps the sign of number
    const long long whole = std::llround((number - r) / t);
    long long fraction = RoundHalfToEven(r / (t / 10));
    if (fraction == 10) fraction = 9;  // the whole part is never rounded up
    return std::to_string(whole) + "." + std::to_string(fraction) + it->suffix;
  }
  return Plain(number);
}

}  // namespace zu::tarn::game
