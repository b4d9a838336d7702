#pragma once
// Analytics design-event ids: a fixed prefix and the level written with at
// least five digits, zero-padded ("Fail:Grid:GoalLeft:" and level 7 give
// "Fail:Grid:GoalLeft:00007"; a longer number is not cut).
#include <string>

namespace zu::tarn::game {

std::string LevelEventId(const char* prefix, int level);

}  // namespace zu::tarn::game
