#include "game/state/level_data_json.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/json_words.h"

namespace zu::tarn::game {
namespace {

// Thrown the way the JSON reader reports its own type errors and caught with
// them; the reader's code is left out where the message is shown
// (engine::JsonErrorWords).
[[noreturn]] void Refuse(const nlohmann::json& j, const std::string& what) {
  throw nlohmann::json::type_error::create(302, what, &j);
}

// A whole number that fits an int: a boolean, a fraction or a number past the
// int range is refused, not converted.
int StrictInt(const nlohmann::json& j, const std::string& name) {
  if (j.is_number_integer()) {
    if (j.is_number_unsigned()) {
      if (j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return j.get<int>();
    } else if (const auto v = j.get<std::int64_t>();
               v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      return static_cast<int>(v);
    }
    Refuse(j, name + " " + j.dump() + " is outside the integer range");
  }
  Refuse(j, name + " must be a whole number, not " + engine::JsonValueWords(j));
}

void ReadInt(const nlohmann::json& j, const char* name, int& out) {
  if (auto it = j.find(name); it != j.end() && !it->is_null()) out = StrictInt(*it, name);
}

void ReadIntList(const nlohmann::json& j, const char* name, std::optional<std::vector<int>>& out) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_array()) Refuse(*it, std::string(name) + " must be a list, not " + engine::JsonValueWords(*it));
  std::vector<int> list;
  for (std::size_t i = 0; i < it->size(); ++i)
    list.push_back(StrictInt((*it)[i], std::string(name) + "[" + std::to_string(i) + "]"));
  out = std::move(list);
}

template <class T>
nlohmann::ordered_json OptionalList(const std::optional<std::vector<T>>& v) {
  if (!v) return nullptr;
  nlohmann::ordered_json arr = nlohmann::ordered_json::array();
  for (const auto& e : *v) arr.push_back(e);
  return arr;
}

// A record must be a JSON object; anything else is not a level file.
void RequireObject(const nlohmann::json& j, const char* record) {
  if (!j.is_object()) Refuse(j, std::string(record) + " must be an object, not " + engine::JsonValueWords(j));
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
  RequireObject(j, "the entry");
  d = {};
  ReadInt(j, "PrefabID", d.PrefabID);
  ReadIntList(j, "ColorID", d.ColorID);
  ReadInt(j, "PositionX", d.PositionX);
  ReadInt(j, "PositionY", d.PositionY);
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
  RequireObject(j, "the level");
  d = {};
  ReadInt(j, "Height", d.Height);
  ReadInt(j, "Width", d.Width);
  ReadInt(j, "MoveCount", d.MoveCount);
  ReadIntList(j, "TargetColorsCount", d.TargetColorsCount);
  if (auto it = j.find("LevelDataList"); it != j.end() && !it->is_null()) {
    if (!it->is_array()) Refuse(*it, "LevelDataList must be a list, not " + engine::JsonValueWords(*it));
    // Refused before any entry is read: no board could hold them all.
    if (it->size() > static_cast<std::size_t>(kMaxLevelPieces))
      Refuse(*it, "LevelDataList has " + std::to_string(it->size()) + " pieces; no board holds more than " +
                      std::to_string(kMaxLevelPieces) + " (" + std::to_string(kMaxBoardSide) + " x " +
                      std::to_string(kMaxBoardSide + 2) + " cells with the entry rows)");
    std::vector<LevelData> entries;
    entries.reserve(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
      try {
        entries.push_back((*it)[i].get<LevelData>());
      } catch (const nlohmann::json::type_error& e) {
        // The entry's place, then what the reader found wrong with it.
        Refuse((*it)[i], "LevelDataList entry " + std::to_string(i) + ": " + engine::JsonErrorWords(e));
      }
    }
    d.LevelDataList = std::move(entries);
  }
}

}  // namespace zu::tarn::game
