/*
 * Joins the prefix, a minus sign for negative levels and the padded digits.
 */
#include "game/state/level_event_id.h"

namespace zu::tarn::game {

std::string LevelEventId(const char* prefix, int level) {
  constexpr std::size_t kDigits = 5;
  // Widened before negating, since the lowest int has no positive int counterpart.
  std::string digits = std::to_string(level < 0 ? -static_cast<long long>(level) : level);
  if (digits.size() < kDigits) digits.insert(0, kDigits - digits.size(), '0');
  return std::string(prefix) + (level < 0 ? "-" : "") + digits;
}

}  // namespace zu::tarn::game
