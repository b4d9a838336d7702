#include "engine/resources/resources.h"

#include "engine/prefs/file_layer.h"
#include "engine/resources/json_words.h"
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
  if (const Status read = DiskFileLayer()->Read(file, text, kMaxAssetTableBytes); !read.ok) {
    problems_[name] = "cannot be read: " + ReadErrorWords(read, kMaxAssetTableBytes);
  } else {
    try {
      slot = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
      problems_[name] = "is not valid JSON: " + JsonParseErrorWords(e, text);
    }
  }
  if (!slot) Log::Warning("asset '" + name + "' (" + file + ") " + problems_[name]);
  return slot;
}

std::string Resources::ProblemOf(const std::string& name) const {
  const auto it = problems_.find(name);
  return it == problems_.end() ? std::string() : it->second;
}

}  // namespace engine
