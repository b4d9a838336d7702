/*
 * Builds event ids whose level is zero-padded to five digits: level -12 adds "-00012" to the
 * prefix.
 */
#include "game/boosters/booster_keys.h"

namespace boosters {

std::string BoosterEventId(const char* prefix, int level) {
  constexpr std::size_t kDigits = 5;
  // Widened before negating, since the lowest int has no positive counterpart.
  std::string digits = std::to_string(level < 0 ? -static_cast<long long>(level) : level);
  if (digits.size() < kDigits) digits.insert(0, kDigits - digits.size(), '0');
  return std::string(prefix) + (level < 0 ? "-" : "") + digits;
}

}  // namespace boosters
