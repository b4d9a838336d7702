#include "engine/resources/resources.h"

#include "engine/prefs/file_layer.h"
#include "engine/services/app_info.h"

namespace engine {

// The data tables are a few kilobytes; a file far past that is not one.
constexpr std::size_t kMaxAssetTableBytes = 4u << 20;

std::string Resources::PathOf(const std::string& relative) const { return JoinPath(assetsFolder_, relative); }

std::string Resources::FileOf(const std::string& name) const { return PathOf(name + ".json"); }

std::optional<nlohmann::json> Resources::LoadJson(const std::string& name) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  auto& slot = cache_[name];
  const std::string file = FileOf(name);
  std::string text;
  if (DiskFileLayer()->Read(file, text, kMaxAssetTableBytes)) {
    Log::Warning("asset '" + name + "' not found: cannot open '" + file + "'");
    return slot;
  }
  auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    Log::Warning("asset '" + name + "' is not valid JSON: '" + file + "'");
    return slot;
  }
  slot = std::move(json);
  return slot;
}

}  // namespace engine
