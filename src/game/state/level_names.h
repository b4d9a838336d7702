#pragma once
// The names a level number takes: its file name and its analytics ids.
#include <cstddef>
#include <cstdint>
#include <string>

namespace zu::tarn::game {

// At least `digits` digits, zero-padded, the sign in front (4 digits: -5 gives
// "-0005"); a longer number is not cut.
std::string PadDigits(std::int64_t value, std::size_t digits);

// "LevelData_0007.json"; the tutorial's is "LevelData_0001_Tutorial.json".
std::string LevelFileName(std::int64_t fileNumber, bool tutorial = false);

// Analytics design-event ids: the prefix and the level in at least five digits
// ("Fail:Grid:GoalLeft:" and level 7 give "Fail:Grid:GoalLeft:00007").
std::string LevelEventId(const char* prefix, int level);

}  // namespace zu::tarn::game
