#include "game/state/level_data_json.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/json_words.h"

namespace zu::tarn::game {
namespace {

using engine::Json;

// Thrown the way the JSON value refuses a read of the wrong type, and caught
// with those refusals.
[[noreturn]] void Refuse(const std::string& what) { throw engine::JsonError(what); }

// A whole number that fits an int: a boolean, a fraction or a number past the
// int range is refused, not converted.
int StrictInt(const Json& j, const std::string& name) {
  if (j.kind() == Json::Kind::Integer) {
    if (const auto v = j.AsInt64(); v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
      return static_cast<int>(v);
  }
  if (j.IsInteger()) Refuse(name + " " + j.Dump() + " is outside the integer range");
  Refuse(name + " must be a whole number, not " + engine::JsonValueWords(j));
}

void ReadInt(const Json& j, const char* name, int& out) {
  if (const Json* it = j.Find(name); it && !it->IsNull()) out = StrictInt(*it, name);
}

void ReadIntList(const Json& j, const char* name, std::optional<std::vector<int>>& out) {
  const Json* it = j.Find(name);
  if (!it || it->IsNull()) return;
  if (!it->IsArray()) Refuse(std::string(name) + " must be a list, not " + engine::JsonValueWords(*it));
  std::vector<int> list;
  for (std::size_t i = 0; i < it->size(); ++i)
    list.push_back(StrictInt((*it)[i], std::string(name) + "[" + std::to_string(i) + "]"));
  out = std::move(list);
}

Json OptionalList(const std::optional<std::vector<int>>& v) { return v ? Json::ListOf(*v) : Json(); }

Json OptionalList(const std::optional<std::vector<LevelData>>& v) {
  if (!v) return Json();
  Json list = Json::MakeArray();
  for (const LevelData& e : *v) list.PushBack(ToJson(e));
  return list;
}

// A record must be a JSON object; anything else is not a level file.
void RequireObject(const Json& j, const char* record) {
  if (!j.IsObject()) Refuse(std::string(record) + " must be an object, not " + engine::JsonValueWords(j));
}

}  // namespace

Json ToJson(const LevelData& d) {
  return Json::MakeObject({{"PrefabID", d.PrefabID},
                           {"ColorID", OptionalList(d.ColorID)},
                           {"PositionX", d.PositionX},
                           {"PositionY", d.PositionY}});
}

void FromJson(const Json& j, LevelData& d) {
  RequireObject(j, "the entry");
  d = {};
  ReadInt(j, "PrefabID", d.PrefabID);
  ReadIntList(j, "ColorID", d.ColorID);
  ReadInt(j, "PositionX", d.PositionX);
  ReadInt(j, "PositionY", d.PositionY);
}

Json ToJson(const WrapperLevelData& d) {
  return Json::MakeObject({{"Height", d.Height},
                           {"Width", d.Width},
                           {"MoveCount", d.MoveCount},
                           {"TargetColorsCount", OptionalList(d.TargetColorsCount)},
                           {"LevelDataList", OptionalList(d.LevelDataList)}});
}

void FromJson(const Json& j, WrapperLevelData& d) {
  RequireObject(j, "the level");
  d = {};
  ReadInt(j, "Height", d.Height);
  ReadInt(j, "Width", d.Width);
  ReadInt(j, "MoveCount", d.MoveCount);
  ReadIntList(j, "TargetColorsCount", d.TargetColorsCount);
  if (const Json* it = j.Find("LevelDataList"); it && !it->IsNull()) {
    if (!it->IsArray()) Refuse("LevelDataList must be a list, not " + engine::JsonValueWords(*it));
    // Refused before any entry is read: no board could hold them all.
    if (it->size() > static_cast<std::size_t>(kMaxLevelPieces))
      Refuse("LevelDataList has " + std::to_string(it->size()) + " pieces; no board holds more than " +
             std::to_string(kMaxLevelPieces) + " (" + std::to_string(kMaxBoardSide) + " x " +
             std::to_string(kMaxBoardSide + 2) + " cells with the entry rows)");
    std::vector<LevelData> entries;
    entries.reserve(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
      try {
        entries.push_back((*it)[i].Get<LevelData>());
      } catch (const engine::JsonError& e) {
        // The entry's place, then what the reader found wrong with it.
        Refuse("LevelDataList entry " + std::to_string(i) + ": " + engine::JsonErrorWords(e));
      }
    }
    d.LevelDataList = std::move(entries);
  }
}

}  // namespace zu::tarn::game
