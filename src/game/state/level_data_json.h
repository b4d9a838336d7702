#pragma once
// JSON form of the level file records: members in the order of the format,
// missing members keep their defaults, extra members are ignored.
#include <nlohmann/json.hpp>

#include "game/state/level_data.h"

namespace zu::tarn::game {

void to_json(nlohmann::ordered_json& j, const LevelData& d);
void from_json(const nlohmann::json& j, LevelData& d);
void to_json(nlohmann::ordered_json& j, const WrapperLevelData& d);
void from_json(const nlohmann::json& j, WrapperLevelData& d);

}  // namespace zu::tarn::game
