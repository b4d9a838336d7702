#include "game/state/level_data_json.h"

#include <string>

namespace zu::tarn::game {
namespace {

template <class T>
void ReadIf(const nlohmann::json& j, const char* name, T& out) {
  if (auto it = j.find(name); it != j.end() && !it->is_null()) it->get_to(out);
}

template <class T>
void ReadOptional(const nlohmann::json& j, const char* name, std::optional<T>& out) {
  if (auto it = j.find(name); it != j.end() && !it->is_null()) out = it->get<T>();
}

template <class T>
nlohmann::ordered_json OptionalList(const std::optional<std::vector<T>>& v) {
  if (!v) return nullptr;
  nlohmann::ordered_json arr = nlohmann::ordered_json::array();
  for (const auto& e : *v) arr.push_back(e);
  return arr;
}

// A record must be a JSON object; anything else is not a level file. Thrown
// the way the JSON reader reports its own type errors, and caught with them.
void RequireObject(const nlohmann::json& j, const char* record) {
  if (!j.is_object())
    throw nlohmann::json::type_error::create(302, std::string(record) + " must be an object, not " + j.type_name(), &j);
}

}  // namespace

void to_json(nlohmann::ordered_json& j, const LevelData& d) {
  j = nlohmann::ordered_json::object();
  j["PrefabID"] = d.PrefabID;
  j["ColorID"] = OptionalList(d.ColorID);
  j["PositionX"] = d.PositionX;
  j["PositionY"] = d.PositionY;
}

void from_json(const nlohmann::json& j, LevelData& d) {
  RequireObject(j, "LevelData");
  d = {};
  ReadIf(j, "PrefabID", d.PrefabID);
  ReadOptional(j, "ColorID", d.ColorID);
  ReadIf(j, "PositionX", d.PositionX);
  ReadIf(j, "PositionY", d.PositionY);
}

void to_json(nlohmann::ordered_json& j, const WrapperLevelData& d) {
  j = nlohmann::ordered_json::object();
  j["Height"] = d.Height;
  j["Width"] = d.Width;
  j["MoveCount"] = d.MoveCount;
  j["TargetColorsCount"] = OptionalList(d.TargetColorsCount);
  j["LevelDataList"] = OptionalList(d.LevelDataList);
}

void from_json(const nlohmann::json& j, WrapperLevelData& d) {
  RequireObject(j, "WrapperLevelData");
  d = {};
  ReadIf(j, "Height", d.Height);
  ReadIf(j, "Width", d.Width);
  ReadIf(j, "MoveCount", d.MoveCount);
  ReadOptional(j, "TargetColorsCount", d.TargetColorsCount);
  ReadOptional(j, "LevelDataList", d.LevelDataList);
}

}  // namespace zu::tarn::game
