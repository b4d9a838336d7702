#pragma once
// Reads a data asset of the board into its table once per set of resources
// (a runtime's resources keep it) and shares it. A missing or malformed asset
// gives an empty table and one line to the user naming the file and the
// fault, even while the log is off (a broken install is theirs to know of).
#include <memory>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/resources/json_words.h"
#include "engine/resources/resources.h"

namespace board_assets {

template <class T, class Read>
std::shared_ptr<const T> CachedTable(engine::Resources& resources, const std::string& name, Read read) {
  return resources.Table<T>(name, [&](const std::optional<engine::Json>& json) {
    auto table = std::make_shared<T>();
    if (!json) {
      engine::ReportToUser("asset '" + name + ".json' is missing or not valid JSON (" + resources.ProblemOf(name) +
                           "); its table is empty");
      return table;
    }
    try {
      *table = read(*json);
    } catch (const engine::JsonError& e) {
      *table = T{};
      engine::ReportToUser("asset '" + name + ".json' does not fit the " + name +
                           " table: " + engine::JsonErrorWords(e));
    }
    return table;
  });
}

}  // namespace board_assets
