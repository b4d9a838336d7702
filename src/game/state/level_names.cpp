/*
 * Builds level file names and event ids on one shared zero-padding helper.
 */
#include "game/state/level_names.h"

namespace zu::tarn::game {

std::string PadDigits(std::int64_t value, std::size_t digits) {
  // Padding the bare digits keeps the sign out of the digit count and in front of the zeros.
  std::string text = std::to_string(value < 0 ? -value : value);
  if (text.size() < digits) text.insert(0, digits - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

std::string LevelFileName(std::int64_t fileNumber, bool tutorial) {
  return "LevelData_" + PadDigits(fileNumber, 4) + (tutorial ? "_Tutorial" : "") + ".json";
}

std::string LevelEventId(const char* prefix, int level) { return prefix + PadDigits(level, 5); }

}  // namespace zu::tarn::game
