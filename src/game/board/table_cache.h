#pragma once
// Reads a data asset of the board into its table once per runtime and shares
// it: the resource loader keeps the JSON, this keeps what was made of it. A
// missing or malformed asset gives an empty table and one log line naming the
// file (the loader reports a missing or unparsable file itself).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace board_assets {

template <class T, class Read>
std::shared_ptr<const T> CachedTable(const std::string& name, Read read) {
  struct Slot {
    const engine::Runtime* runtime = nullptr;
    std::string assetsFolder;
    std::shared_ptr<const T> table;
  };
  static Slot slot;
  engine::Runtime& runtime = engine::Runtime::Current();
  const std::string& folder = runtime.resources().assetsFolder();
  if (slot.table && slot.runtime == &runtime && slot.assetsFolder == folder) return slot.table;

  auto table = std::make_shared<T>();
  if (const auto json = runtime.resources().LoadJson(name)) {
    try {
      *table = read(*json);
    } catch (const nlohmann::json::exception& e) {
      *table = T{};
      engine::Log::Warning("asset '" + name + ".json' does not fit the " + name + " table: " + e.what());
    }
  }
  slot = {&runtime, folder, table};
  return table;
}

}  // namespace board_assets
