#pragma once
// JSON form of the level file records: members in the order of the format,
// missing members keep their defaults, extra members are ignored.
#include "engine/core/json.h"
#include "game/state/level_data.h"

namespace zu::tarn::game {

engine::Json ToJson(const LevelData& d);
void FromJson(const engine::Json& j, LevelData& d);
engine::Json ToJson(const WrapperLevelData& d);
void FromJson(const engine::Json& j, WrapperLevelData& d);

}  // namespace zu::tarn::game
